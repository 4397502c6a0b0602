// ZORMathPlane: a plane of 3D space: an origin and two orthonormal
// directions, the first and the second; the normal is their cross product.
//
// The default plane is the XY plane through the origin: first direction X,
// second direction Y, normal Z. A plane made from two directions keeps the
// first and makes the second orthogonal to it; two parallel (or invalid)
// directions give the default plane's directions.
#pragma once

#include "ZORMathDirection.h"
#include "ZORMathPoint.h"

class ZORMathPlane {
 public:
  ZORMathPlane() = default;
  ZORMathPlane(const ZORMathPoint& i_origin, const ZORMathVector& i_first, const ZORMathVector& i_second);

  const ZORMathPoint& GetOrigin() const { return _origin; }
  const ZORMathDirection& GetFirstDirection() const { return _first; }
  const ZORMathDirection& GetSecondDirection() const { return _second; }
  ZORMathDirection GetNormal() const;

 private:
  ZORMathPoint _origin;
  ZORMathDirection _first{1.0, 0.0, 0.0};
  ZORMathDirection _second{0.0, 1.0, 0.0};
};
