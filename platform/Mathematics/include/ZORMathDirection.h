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
  ZORMathDirection(double i_x, double i_y, double i_z);
  explicit ZORMathDirection(const ZORMathVector& i_vector);

  double GetX() const { return _unit.GetX(); }
  double GetY() const { return _unit.GetY(); }
  double GetZ() const { return _unit.GetZ(); }
  // Sets the direction of i_vector; E_FAIL, the direction unchanged, when
  // it cannot be normalised.
  HRESULT Set(const ZORMathVector& i_vector);
  // A finite unit vector.
  bool IsValid() const;

  const ZORMathVector& GetVector() const { return _unit; }
  operator ZORMathVector() const { return _unit; }

  friend bool operator==(const ZORMathDirection& a, const ZORMathDirection& b) = default;

 private:
  ZORMathVector _unit{1.0, 0.0, 0.0};
};
