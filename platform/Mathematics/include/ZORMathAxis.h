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
  ZORMathAxis(const ZORMathPoint& i_origin, const ZORMathVector& i_first, const ZORMathVector& i_second,
              const ZORMathVector& i_third)
      : _origin(i_origin), _first(i_first), _second(i_second), _third(i_third) {}

  const ZORMathPoint& GetOrigin() const { return _origin; }
  void SetOrigin(const ZORMathPoint& i_origin) { _origin = i_origin; }
  void SetVectors(const ZORMathVector& i_first, const ZORMathVector& i_second, const ZORMathVector& i_third) {
    _first = i_first;
    _second = i_second;
    _third = i_third;
  }
  void GetVectors(ZORMathVector& o_first, ZORMathVector& o_second, ZORMathVector& o_third) const {
    o_first = _first;
    o_second = _second;
    o_third = _third;
  }
  const ZORMathVector& GetFirstDirection() const { return _first; }
  const ZORMathVector& GetSecondDirection() const { return _second; }
  const ZORMathVector& GetThirdDirection() const { return _third; }
  bool IsFinite() const { return _origin.IsFinite() && _first.IsFinite() && _second.IsFinite() && _third.IsFinite(); }

  friend bool operator==(const ZORMathAxis& a, const ZORMathAxis& b) = default;

 private:
  ZORMathPoint _origin;
  ZORMathVector _first{1.0, 0.0, 0.0};
  ZORMathVector _second{0.0, 1.0, 0.0};
  ZORMathVector _third{0.0, 0.0, 1.0};
};
