// ZORMathVector: a vector of 3D space in doubles.
//
// Arithmetic (sum, difference, scaling), the dot product (Dot, or `*` between
// two vectors), the cross product (Cross, or `^`), the norm and an in-place
// normalisation that refuses what cannot be normalised. IsParallel compares
// the lines of two vectors (either sense) with ParallelAngularTolerance.
//
// Not supported: homogeneous coordinates; a vector knows nothing of units.
#pragma once

#include "ZORMathCoordinates.h"
#include "ZORResult.h"

class ZORMathVector : public ZORMathCoordinates<ZORMathVector, double> {
 public:
  // Two vectors are parallel when the angle between their lines, in either
  // sense, is at most this many radians.
  static constexpr double ParallelAngularTolerance = 1.0e-6;

  constexpr ZORMathVector() = default;
  // The vector (i_x, i_y, i_z).
  constexpr ZORMathVector(double i_x, double i_y, double i_z) : ZORMathCoordinates(i_x, i_y, i_z) {}

  // The length; it neither overflows nor underflows on huge or tiny
  // components.
  double Norm() const;
  // The square of the length, which needs no square root (for
  // comparisons).
  constexpr double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
  // Divides the vector by its norm. E_FAIL, the vector unchanged, when the
  // norm is zero or the vector is not finite.
  HRESULT Normalize();
  // True when the three components are exactly 0.
  constexpr bool IsZero() const { return _x == 0.0 && _y == 0.0 && _z == 0.0; }

  // The dot product.
  constexpr double Dot(const ZORMathVector& i_other) const {
    return _x * i_other._x + _y * i_other._y + _z * i_other._z;
  }
  // The cross product, this x i_other (right-handed).
  constexpr ZORMathVector Cross(const ZORMathVector& i_other) const {
    return {_y * i_other._z - _z * i_other._y, _z * i_other._x - _x * i_other._z, _x * i_other._y - _y * i_other._x};
  }
  // True when the angle between the two lines is at most
  // ParallelAngularTolerance. A zero or non-finite vector has no line and
  // is parallel to nothing.
  bool IsParallel(const ZORMathVector& i_other) const;

  // The sum.
  friend constexpr ZORMathVector operator+(const ZORMathVector& a, const ZORMathVector& b) {
    return {a._x + b._x, a._y + b._y, a._z + b._z};
  }
  // The difference a - b.
  friend constexpr ZORMathVector operator-(const ZORMathVector& a, const ZORMathVector& b) {
    return {a._x - b._x, a._y - b._y, a._z - b._z};
  }
  // The opposite vector.
  friend constexpr ZORMathVector operator-(const ZORMathVector& a) { return {-a._x, -a._y, -a._z}; }
  // The vector scaled by s, either side.
  friend constexpr ZORMathVector operator*(double s, const ZORMathVector& a) { return {s * a._x, s * a._y, s * a._z}; }
  friend constexpr ZORMathVector operator*(const ZORMathVector& a, double s) { return s * a; }
  // The vector divided by s (not checked: 0 gives infinities or NaN).
  friend constexpr ZORMathVector operator/(const ZORMathVector& a, double s) { return {a._x / s, a._y / s, a._z / s}; }
  // Dot product.
  friend constexpr double operator*(const ZORMathVector& a, const ZORMathVector& b) { return a.Dot(b); }
  // Cross product.
  friend constexpr ZORMathVector operator^(const ZORMathVector& a, const ZORMathVector& b) { return a.Cross(b); }
  // Adds the other vector; gives this one.
  ZORMathVector& operator+=(const ZORMathVector& i_other) { return *this = *this + i_other; }
  // Subtracts the other vector; gives this one.
  ZORMathVector& operator-=(const ZORMathVector& i_other) { return *this = *this - i_other; }
  // Scales the vector; gives it.
  ZORMathVector& operator*=(double i_scale) { return *this = *this * i_scale; }

  // Exact, component by component.
  friend constexpr bool operator==(const ZORMathVector& a, const ZORMathVector& b) = default;
};
