#include "ZORGeoCurve.h"

#include <algorithm>
#include <cmath>

ZOR_IMPLEMENT_CLASS(ZORGeoCurve, ZORBaseUnknown, "ZORNull")

double ZORGeoCurve::GetSize() const {
  ZORMathPoint low, high;
  GetBoundingBox(low, high);
  return high.DistanceTo(low);
}

// From the size alone: the rounding of a gap grows with the coordinates,
// not with the length. A long curve folded into a small box (a spiral of
// many turns) would otherwise take a foot on one segment and the vertex
// before it for equally close when the foot is measurably closer, and give
// the vertex, which is nearer the start.
void ZORGeoCurve::_SetTieTolerance() { _tie = 1.0e-12 * GetSize(); }

bool ZORGeoCurve::IsCloser(const ZORGeoCurveSpot& a, const ZORGeoCurveSpot& b, double i_tie) {
  if (a.gap < b.gap - i_tie) return true;
  if (a.gap > b.gap + i_tie) return false;
  return a.distanceAlong < b.distanceAlong;
}

HRESULT ZORGeoCurve::GetPointAtDistance(double i_distance, ZORMathPoint& o_point) const {
  if (!std::isfinite(i_distance)) return E_INVALIDARG;
  o_point = _PointAtDistance(std::clamp(i_distance, 0.0, GetLength()));
  return S_OK;
}

HRESULT ZORGeoCurve::GetTangentAtDistance(double i_distance, ZORMathDirection& o_tangent) const {
  if (!std::isfinite(i_distance)) return E_INVALIDARG;
  if (IsDegenerate()) return E_FAIL;
  o_tangent = _TangentAtDistance(std::clamp(i_distance, 0.0, GetLength()));
  return S_OK;
}

HRESULT ZORGeoCurve::GetClosestSpotToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const {
  if (!i_point.IsFinite()) return E_INVALIDARG;
  if (IsDegenerate()) return E_FAIL;
  _ClosestToPoint(i_point, o_spot);
  return S_OK;
}

HRESULT ZORGeoCurve::GetClosestSpotToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot,
                                          ZORMathPoint& o_onLine) const {
  if (!i_line.IsValid()) return E_INVALIDARG;
  if (IsDegenerate()) return E_FAIL;
  _ClosestToLine(i_line, o_spot);
  o_onLine = i_line.GetPoint(i_line.Project(o_spot.point));
  return S_OK;
}
