// ZORMathDirection: a direction of 3D space, held as a unit vector.
//
// Made from components or a vector, it is normalised. A zero or
// non-finite input cannot be normalised: the direction then keeps the
// components as given and IsValid() is false, so that services refuse it
// instead of silently working with a made-up direction. The default
// direction is X.
#pragma once

#include "ZORMathVector.h"

class ZORMathDirection {
 public:
  constexpr ZORMathDirection() = default;
  // The direction of the vector (i_x, i_y, i_z), normalised; one that
  // cannot be is kept as given and is not valid (see above).
  ZORMathDirection(double i_x, double i_y, double i_z);
  // The direction of i_vector, in the same way.
  explicit ZORMathDirection(const ZORMathVector& i_vector);

  // The component of that name of the vector held.
  // That vector is a unit vector when the direction is valid.
  double GetX() const { return _unit.GetX(); }
  double GetY() const { return _unit.GetY(); }
  double GetZ() const { return _unit.GetZ(); }
  // Sets the direction of i_vector; E_FAIL, the direction unchanged, when
  // it cannot be normalised.
  HRESULT Set(const ZORMathVector& i_vector);
  // A finite unit vector.
  bool IsValid() const;

  // The vector held: a unit vector when the direction is valid.
  const ZORMathVector& GetVector() const { return _unit; }
  // The same vector, by conversion.
  operator ZORMathVector() const { return _unit; }

  // Exact, component by component.
  friend bool operator==(const ZORMathDirection& a, const ZORMathDirection& b) = default;

 private:
  ZORMathVector _unit{1.0, 0.0, 0.0};
};
