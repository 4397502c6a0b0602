// ZORMathCoordinates: the three coordinates that the points and vectors of
// the mathematics framework hold, and their accessors, written once.
//
// The class that derives from it is the first parameter, so that each
// value type has a base of its own: a point and a vector share the code
// but never compare with each other through it. Derived classes read and
// write _x, _y and _z directly for their arithmetic.
#pragma once

#include <cmath>

template <typename Derived, typename Scalar>
class ZORMathCoordinates {
 public:
  // The x coordinate.
  constexpr Scalar GetX() const { return _x; }
  // The y coordinate.
  constexpr Scalar GetY() const { return _y; }
  // The z coordinate.
  constexpr Scalar GetZ() const { return _z; }
  // Sets the three coordinates.
  void SetCoord(Scalar i_x, Scalar i_y, Scalar i_z) {
    _x = i_x;
    _y = i_y;
    _z = i_z;
  }
  // Copies the three coordinates out.
  void GetCoord(Scalar& o_x, Scalar& o_y, Scalar& o_z) const {
    o_x = _x;
    o_y = _y;
    o_z = _z;
  }
  // True when no coordinate is infinite or NaN.
  bool IsFinite() const { return std::isfinite(_x) && std::isfinite(_y) && std::isfinite(_z); }

  // Exact, component by component.
  friend constexpr bool operator==(const ZORMathCoordinates& a, const ZORMathCoordinates& b) = default;

 protected:
  // For the derived classes: (0, 0, 0).
  constexpr ZORMathCoordinates() = default;
  // For the derived classes: the three coordinates given.
  constexpr ZORMathCoordinates(Scalar i_x, Scalar i_y, Scalar i_z) : _x(i_x), _y(i_y), _z(i_z) {}

  Scalar _x = Scalar{0};  // x, which the derived classes read and write directly
  Scalar _y = Scalar{0};  // y, the same
  Scalar _z = Scalar{0};  // z, the same
};
