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
// spot closest to the point (a point off the curve is allowed).
// GetDistanceAlongCurve: the distance along the curve, from its start, of
// the curve's spot closest to the point (what an application needs to
// value a "Length" parameter from a point that a handle reports).
//
// Seam: ZORGeometricalServicesSeam replaces either of the first two
// services for a test (to count calls, change answers or fail), and
// ZORScopedGeometricalServices does it for one scope; the Default...
// functions are the real services, for a replacement that wraps them.
#pragma once

#include <functional>

#include "ZORBaseUnknown.h"
#include "ZORMathDirection.h"
#include "ZORMathLine.h"
#include "ZORMathPoint.h"
#include "ZORVar.h"

class ZOREsbGeometricalServices {
 public:
  static HRESULT GetClosestPointsBetweenLineAndCurve(const ZORMathLine& i_line, const ZORBaseUnknown_var& i_curve,
                                                     ZORMathPoint& o_pointOnLine, ZORMathPoint& o_pointOnCurve);
  static HRESULT GetTangentFromcurveAndMathPoint(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                                 ZORMathDirection& io_tangent);
  static HRESULT GetDistanceAlongCurve(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                       double& o_distance);

  // The real services, whatever the seam holds.
  static HRESULT DefaultClosestPoints(const ZORMathLine& i_line, const ZORBaseUnknown_var& i_curve,
                                      ZORMathPoint& o_pointOnLine, ZORMathPoint& o_pointOnCurve);
  static HRESULT DefaultTangent(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                ZORMathDirection& io_tangent);
};

class ZORGeometricalServicesSeam {
 public:
  using ClosestPoints =
      std::function<HRESULT(const ZORMathLine&, const ZORBaseUnknown_var&, ZORMathPoint&, ZORMathPoint&)>;
  using Tangent = std::function<HRESULT(const ZORBaseUnknown_var&, const ZORMathPoint&, ZORMathDirection&)>;

  // An empty function puts the real service back.
  static void SetClosestPoints(ClosestPoints i_service);
  static void SetTangent(Tangent i_service);
  static void Reset();
};

// Replaces the services for one scope; an empty function keeps the real one.
class ZORScopedGeometricalServices {
 public:
  explicit ZORScopedGeometricalServices(ZORGeometricalServicesSeam::ClosestPoints i_closest,
                                        ZORGeometricalServicesSeam::Tangent i_tangent = {}) {
    ZORGeometricalServicesSeam::SetClosestPoints(std::move(i_closest));
    ZORGeometricalServicesSeam::SetTangent(std::move(i_tangent));
  }
  ~ZORScopedGeometricalServices() { ZORGeometricalServicesSeam::Reset(); }
  ZORScopedGeometricalServices(const ZORScopedGeometricalServices&) = delete;
  ZORScopedGeometricalServices& operator=(const ZORScopedGeometricalServices&) = delete;
};
