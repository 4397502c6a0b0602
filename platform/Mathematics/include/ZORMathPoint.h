// ZORMathPoint: a point of 3D space in doubles.
//
// The difference of two points is a vector; a point plus or minus a vector
// is a point. Points are compared exactly (DistanceTo for closeness).
#pragma once

#include "ZORMathVector.h"

class ZORMathPoint {
 public:
  constexpr ZORMathPoint() = default;
  constexpr ZORMathPoint(double i_x, double i_y, double i_z) : _x(i_x), _y(i_y), _z(i_z) {}

  constexpr double GetX() const { return _x; }
  constexpr double GetY() const { return _y; }
  constexpr double GetZ() const { return _z; }
  void SetCoord(double i_x, double i_y, double i_z) {
    _x = i_x;
    _y = i_y;
    _z = i_z;
  }
  void GetCoord(double& o_x, double& o_y, double& o_z) const {
    o_x = _x;
    o_y = _y;
    o_z = _z;
  }

  double DistanceTo(const ZORMathPoint& i_other) const;
  constexpr double SquareDistanceTo(const ZORMathPoint& i_other) const { return (*this - i_other).SquareNorm(); }
  bool IsFinite() const;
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

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};
