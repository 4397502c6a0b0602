// ZOREsbGeometricalServices: the host's geometry services on curves, as
// the point-on-curve handle and its applications use them.
//
// The curve is any object of the object model; it is a curve when it is a
// ZORGeoCurve (polyline, line segment, circular arc, cubic B-spline,
// composite). Result codes, outputs unchanged on failure:
// - E_INVALIDARG: the object is null or no curve; a point or line that is
//   not finite (NaN, infinite), a line whose direction is not valid;
// - E_FAIL: a degenerate curve (zero length);
// - S_OK otherwise.
//
// GetClosestPointsBetweenLineAndCurve: the true closest points of an
// infinite line and the bounded curve, the curve's ends included; of two
// equally close spots the one nearer the curve's start (ZORGeoCurve's tie
// rule). GetTangentFromcurveAndMathPoint: the unit tangent at the curve's
// spot closest to the point (a point off the curve is allowed). (The
// stand-in's seam that replaces them for a test: ZORGeometricalServicesSeam.h;
// its distance along a curve: ZORGeoCurveDistance.h.)
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMathDirection.h"
#include "ZORMathLine.h"
#include "ZORMathPoint.h"
#include "ZORVar.h"

class ZOREsbGeometricalServices {
 public:
  // The closest points of the line and the curve (see above): the line's
  // in o_pointOnLine, the curve's in o_pointOnCurve.
  static HRESULT GetClosestPointsBetweenLineAndCurve(const ZORMathLine& i_line, const ZORBaseUnknown_var& i_curve,
                                                     ZORMathPoint& o_pointOnLine, ZORMathPoint& o_pointOnCurve);
  // The unit tangent, in the sense of the curve, at the curve's spot
  // closest to i_point (see above), in io_tangent.
  static HRESULT GetTangentFromcurveAndMathPoint(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                                 ZORMathDirection& io_tangent);
};
