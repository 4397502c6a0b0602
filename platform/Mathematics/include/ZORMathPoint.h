// ZORMathPoint: a point of 3D space in doubles.
//
// The difference of two points is a vector; a point plus or minus a vector
// is a point. Points are compared exactly (DistanceTo for closeness).
#pragma once

#include "ZORMathCoordinates.h"
#include "ZORMathVector.h"

class ZORMathPoint : public ZORMathCoordinates<ZORMathPoint, double> {
 public:
  constexpr ZORMathPoint() = default;
  // The point (i_x, i_y, i_z).
  constexpr ZORMathPoint(double i_x, double i_y, double i_z) : ZORMathCoordinates(i_x, i_y, i_z) {}

  // The distance to the other point.
  double DistanceTo(const ZORMathPoint& i_other) const;
  // Its square, which needs no square root (for comparisons).
  constexpr double SquareDistanceTo(const ZORMathPoint& i_other) const { return (*this - i_other).SquareNorm(); }
  // The vector from the origin to the point.
  constexpr ZORMathVector AsVector() const { return {_x, _y, _z}; }

  // The vector from b to a.
  friend constexpr ZORMathVector operator-(const ZORMathPoint& a, const ZORMathPoint& b) {
    return {a._x - b._x, a._y - b._y, a._z - b._z};
  }
  // The point a moved by v.
  friend constexpr ZORMathPoint operator+(const ZORMathPoint& a, const ZORMathVector& v) {
    return {a._x + v.GetX(), a._y + v.GetY(), a._z + v.GetZ()};
  }
  // The point a moved by -v.
  friend constexpr ZORMathPoint operator-(const ZORMathPoint& a, const ZORMathVector& v) {
    return {a._x - v.GetX(), a._y - v.GetY(), a._z - v.GetZ()};
  }
  // Moves the point by v; gives it.
  ZORMathPoint& operator+=(const ZORMathVector& v) { return *this = *this + v; }

  // Exact, coordinate by coordinate.
  friend constexpr bool operator==(const ZORMathPoint& a, const ZORMathPoint& b) = default;
};
