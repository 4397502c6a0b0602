// The stand-in's own, not the host's: the distance along a curve, what an
// application of the stand-in (a test, the demo, the gallery) needs to value
// a "Length" parameter from a point that a handle reports.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMathPoint.h"
#include "ZORVar.h"

class ZORGeoCurveDistance {
 public:
  // The distance along the curve, from its start, of the curve's spot
  // closest to the point; the result codes of ZOREsbGeometricalServices.
  static HRESULT GetDistanceAlongCurve(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                       double& o_distance);
};
