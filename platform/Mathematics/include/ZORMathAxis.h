// ZORMathAxis: an axis system: an origin and three vectors, kept exactly
// as they were given (neither normalised nor made orthogonal), so that the
// one who set them reads them back unchanged.
//
// The default axis is the origin with X, Y and Z.
#pragma once

#include "ZORMathPoint.h"
#include "ZORMathVector.h"

class ZORMathAxis {
 public:
  ZORMathAxis() = default;
  // The origin and the three vectors, kept as given.
  ZORMathAxis(const ZORMathPoint& i_origin, const ZORMathVector& i_first, const ZORMathVector& i_second,
              const ZORMathVector& i_third)
      : _origin(i_origin), _first(i_first), _second(i_second), _third(i_third) {}

  // The origin.
  const ZORMathPoint& GetOrigin() const { return _origin; }
  // Sets the origin.
  void SetOrigin(const ZORMathPoint& i_origin) { _origin = i_origin; }
  // Sets the three vectors, kept as given.
  void SetVectors(const ZORMathVector& i_first, const ZORMathVector& i_second, const ZORMathVector& i_third) {
    _first = i_first;
    _second = i_second;
    _third = i_third;
  }
  // Copies the three vectors out.
  void GetVectors(ZORMathVector& o_first, ZORMathVector& o_second, ZORMathVector& o_third) const {
    o_first = _first;
    o_second = _second;
    o_third = _third;
  }
  // The vector of that rank (first, second, third), as given.
  // It is neither normalised nor made orthogonal.
  const ZORMathVector& GetFirstDirection() const { return _first; }
  const ZORMathVector& GetSecondDirection() const { return _second; }
  const ZORMathVector& GetThirdDirection() const { return _third; }
  // True when the origin and the three vectors have finite coordinates.
  bool IsFinite() const { return _origin.IsFinite() && _first.IsFinite() && _second.IsFinite() && _third.IsFinite(); }

  // Exact: the origins and each vector, component by component.
  friend bool operator==(const ZORMathAxis& a, const ZORMathAxis& b) = default;

 private:
  ZORMathPoint _origin;
  ZORMathVector _first{1.0, 0.0, 0.0};
  ZORMathVector _second{0.0, 1.0, 0.0};
  ZORMathVector _third{0.0, 0.0, 1.0};
};
