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
  // The plane through i_origin of i_first normalised and of i_second made
  // orthogonal to it (in the plane of the two) and normalised; parallel or
  // invalid vectors give the directions X and Y (see above).
  ZORMathPlane(const ZORMathPoint& i_origin, const ZORMathVector& i_first, const ZORMathVector& i_second);

  // The origin.
  const ZORMathPoint& GetOrigin() const { return _origin; }
  // The first direction.
  const ZORMathDirection& GetFirstDirection() const { return _first; }
  // The second direction, orthogonal to the first.
  const ZORMathDirection& GetSecondDirection() const { return _second; }
  // The normal: the first direction x the second.
  ZORMathDirection GetNormal() const;

 private:
  ZORMathPoint _origin;
  ZORMathDirection _first{1.0, 0.0, 0.0};
  ZORMathDirection _second{0.0, 1.0, 0.0};
};
