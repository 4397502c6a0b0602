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
  constexpr ZORMathPoint(double i_x, double i_y, double i_z) : ZORMathCoordinates(i_x, i_y, i_z) {}

  double DistanceTo(const ZORMathPoint& i_other) const;
  constexpr double SquareDistanceTo(const ZORMathPoint& i_other) const { return (*this - i_other).SquareNorm(); }
  // The vector from the origin to the point.
  constexpr ZORMathVector AsVector() const { return {_x, _y, _z}; }

  friend constexpr ZORMathVector operator-(const ZORMathPoint& a, const ZORMathPoint& b) {
    return {a._x - b._x, a._y - b._y, a._z - b._z};
  }
  friend constexpr ZORMathPoint operator+(const ZORMathPoint& a, const ZORMathVector& v) {
    return {a._x + v.GetX(), a._y + v.GetY(), a._z + v.GetZ()};
  }
  friend constexpr ZORMathPoint operator-(const ZORMathPoint& a, const ZORMathVector& v) {
    return {a._x - v.GetX(), a._y - v.GetY(), a._z - v.GetZ()};
  }
  ZORMathPoint& operator+=(const ZORMathVector& v) { return *this = *this + v; }

  friend constexpr bool operator==(const ZORMathPoint& a, const ZORMathPoint& b) = default;
};
