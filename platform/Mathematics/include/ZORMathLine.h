// ZORMathLine: an infinite line of 3D space: an origin and a direction.
//
// A point of the line is origin + t * direction. Project gives the t of the
// line's point closest to a point. A line whose origin is not finite or
// whose direction is not valid (see ZORMathDirection) answers IsValid()
// false, and services refuse it.
#pragma once

#include "ZORMathDirection.h"
#include "ZORMathPoint.h"

class ZORMathLine {
 public:
  // The X axis.
  ZORMathLine() = default;
  ZORMathLine(const ZORMathPoint& i_origin, const ZORMathDirection& i_direction)
      : _origin(i_origin), _direction(i_direction) {}
  ZORMathLine(const ZORMathPoint& i_origin, const ZORMathVector& i_direction)
      : _origin(i_origin), _direction(i_direction) {}

  const ZORMathPoint& GetOrigin() const { return _origin; }
  const ZORMathDirection& GetDirection() const { return _direction; }
  void SetOrigin(const ZORMathPoint& i_origin) { _origin = i_origin; }
  void SetDirection(const ZORMathDirection& i_direction) { _direction = i_direction; }

  bool IsValid() const { return _origin.IsFinite() && _direction.IsValid(); }
  ZORMathPoint GetPoint(double i_t) const { return _origin + i_t * _direction.GetVector(); }
  double Project(const ZORMathPoint& i_point) const { return (i_point - _origin).Dot(_direction.GetVector()); }
  double DistanceTo(const ZORMathPoint& i_point) const;

 private:
  ZORMathPoint _origin;
  ZORMathDirection _direction;
};
