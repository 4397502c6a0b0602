/*
 * Answers closest-point, tangent and distance queries on curves held through generic object
 * handles. The two service entry points first look in a shared table of replacements and otherwise
 * run the defaults, which turn the handle into a curve, search it for its closest spot and copy
 * out the part asked for. The distance query goes straight to the curve and ignores replacements.
 */
#include "ZOREsbGeometricalServices.h"

#include "ZORGeoCurve.h"
#include "ZORGeoCurveDistance.h"
#include "ZORGeometricalServicesSeam.h"

namespace {
struct Services {
  ZORGeometricalServicesSeam::ClosestPoints closest;
  ZORGeometricalServicesSeam::Tangent tangent;
};
// A function-local static is built at first use, so a replacement can be installed even while
// other static objects are being initialised.
Services& Installed() {
  static Services services;
  return services;
}

// The result is borrowed: the caller's handle must keep the object alive while the pointer is
// used. Null means the object is not a curve.
const ZORGeoCurve* CurveOf(const ZORBaseUnknown_var& i_object) {
  return ZORSysDynamicCast<ZORGeoCurve>(i_object.get());
}
}  // namespace

void ZORGeometricalServicesSeam::SetClosestPoints(ClosestPoints i_service) {
  Installed().closest = std::move(i_service);
}
void ZORGeometricalServicesSeam::SetTangent(Tangent i_service) { Installed().tangent = std::move(i_service); }
// Assigning a fresh table empties both entries, so later calls fall through to the defaults.
void ZORGeometricalServicesSeam::Reset() { Installed() = Services(); }

HRESULT ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(const ZORMathLine& i_line,
                                                                       const ZORBaseUnknown_var& i_curve,
                                                                       ZORMathPoint& o_pointOnLine,
                                                                       ZORMathPoint& o_pointOnCurve) {
  // The replacement gets the arguments unchecked, and its result code is returned as it is.
  if (const auto& replacement = Installed().closest) return replacement(i_line, i_curve, o_pointOnLine, o_pointOnCurve);
  return ZORGeometricalServicesSeam::DefaultClosestPoints(i_line, i_curve, o_pointOnLine, o_pointOnCurve);
}

HRESULT ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(const ZORBaseUnknown_var& i_curve,
                                                                   const ZORMathPoint& i_point,
                                                                   ZORMathDirection& io_tangent) {
  if (const auto& replacement = Installed().tangent) return replacement(i_curve, i_point, io_tangent);
  return ZORGeometricalServicesSeam::DefaultTangent(i_curve, i_point, io_tangent);
}

// Does not consult the table, so a replacement may call it without recursing.
HRESULT ZORGeometricalServicesSeam::DefaultClosestPoints(const ZORMathLine& i_line, const ZORBaseUnknown_var& i_curve,
                                                         ZORMathPoint& o_pointOnLine, ZORMathPoint& o_pointOnCurve) {
  const ZORGeoCurve* curve = CurveOf(i_curve);
  if (!curve) return E_INVALIDARG;
  ZORGeoCurveSpot spot;
  ZORMathPoint onLine;
  const HRESULT result = curve->GetClosestSpotToLine(i_line, spot, onLine);
  if (FAILED(result)) return result;
  // Outputs are written only after the search succeeds, so a failure leaves both points as they
  // were.
  o_pointOnLine = onLine;
  o_pointOnCurve = spot.point;
  return S_OK;
}

HRESULT ZORGeometricalServicesSeam::DefaultTangent(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                                   ZORMathDirection& io_tangent) {
  const ZORGeoCurve* curve = CurveOf(i_curve);
  if (!curve) return E_INVALIDARG;
  ZORGeoCurveSpot spot;
  const HRESULT result = curve->GetClosestSpotToPoint(i_point, spot);
  if (FAILED(result)) return result;
  // The point need not lie on the curve: the tangent is taken at the spot closest to it.
  io_tangent = spot.tangent;
  return S_OK;
}

HRESULT ZORGeoCurveDistance::GetDistanceAlongCurve(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                                   double& o_distance) {
  const ZORGeoCurve* curve = CurveOf(i_curve);
  if (!curve) return E_INVALIDARG;
  ZORGeoCurveSpot spot;
  const HRESULT result = curve->GetClosestSpotToPoint(i_point, spot);
  if (FAILED(result)) return result;
  // On a segment from (0,0,0) to (10,0,0), the point (3,4,0) gives 3; its gap of 4 is dropped.
  o_distance = spot.distanceAlong;
  return S_OK;
}
