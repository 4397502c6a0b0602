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
  // The line through i_origin along i_direction.
  ZORMathLine(const ZORMathPoint& i_origin, const ZORMathDirection& i_direction)
      : _origin(i_origin), _direction(i_direction) {}
  // The line through i_origin along i_direction normalised (one that
  // cannot be normalised makes the line not valid).
  ZORMathLine(const ZORMathPoint& i_origin, const ZORMathVector& i_direction)
      : _origin(i_origin), _direction(i_direction) {}

  // The origin.
  const ZORMathPoint& GetOrigin() const { return _origin; }
  // The direction.
  const ZORMathDirection& GetDirection() const { return _direction; }
  // Sets the origin.
  void SetOrigin(const ZORMathPoint& i_origin) { _origin = i_origin; }
  // Sets the direction.
  void SetDirection(const ZORMathDirection& i_direction) { _direction = i_direction; }

  // True when the origin is finite and the direction valid.
  bool IsValid() const { return _origin.IsFinite() && _direction.IsValid(); }
  // The point origin + i_t * direction: i_t is the signed distance from
  // the origin along a valid line.
  ZORMathPoint GetPoint(double i_t) const { return _origin + i_t * _direction.GetVector(); }
  // The t of the line's point closest to i_point.
  double Project(const ZORMathPoint& i_point) const { return (i_point - _origin).Dot(_direction.GetVector()); }
  // The distance from i_point to the line.
  double DistanceTo(const ZORMathPoint& i_point) const;

 private:
  ZORMathPoint _origin;
  ZORMathDirection _direction;
};
