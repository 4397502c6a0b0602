/*
 * Builds polylines and line segments from checked points and converts between a curve parameter
 * and a distance along the curve. The whole part of a parameter picks a segment and the rest is
 * the fraction of it covered, a split that evaluation, derivative and distance share. The
 * constructor fills a table of the length reached at each point, which both conversions read.
 */
#include "ZORGeoPolyline.h"

#include <algorithm>
#include <cmath>

ZOR_IMPLEMENT_CLASS(ZORGeoPolyline, ZORGeoChordedCurve, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORGeoLineSegment, ZORGeoPolyline, "ZORNull")

namespace {
bool IsUsable(const ZORMathPoint& i_point) {
  return i_point.IsFinite() && std::abs(i_point.GetX()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetY()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetZ()) <= ZORGeoCurve::LargestCoordinate;
}
}  // namespace

bool ZORGeoPolyline::_AcceptsPoints(const std::vector<ZORMathPoint>& i_points) {
  // At least two points, since _Segment subtracts 2 from the unsigned count, which would wrap for
  // fewer.
  return i_points.size() >= 2 && i_points.size() < (std::size_t(1) << 32) &&
         std::all_of(i_points.begin(), i_points.end(), IsUsable);
}

ZORVar<ZORGeoPolyline> ZORGeoPolyline::Create(std::vector<ZORMathPoint> i_points) {
  if (!_AcceptsPoints(i_points)) return nullptr;
  return ZORVar<ZORGeoPolyline>::Adopt(new ZORGeoPolyline(std::move(i_points)));
}

ZORVar<ZORGeoLineSegment> ZORGeoLineSegment::Create(const ZORMathPoint& i_start, const ZORMathPoint& i_end) {
  if (!_AcceptsPoints({i_start, i_end})) return nullptr;
  return ZORVar<ZORGeoLineSegment>::Adopt(new ZORGeoLineSegment(i_start, i_end));
}

ZORGeoPolyline::ZORGeoPolyline(std::vector<ZORMathPoint> i_points) {
  _cumulated.reserve(i_points.size());
  double length = 0.0;
  _cumulated.push_back(0.0);
  for (std::size_t i = 1; i < i_points.size(); ++i) {
    // A repeated point adds zero, so the table never decreases, as the binary search in
    // _ParameterAtDistance requires.
    length += i_points[i].DistanceTo(i_points[i - 1]);
    _cumulated.push_back(length);
  }
  _SetChords(std::move(i_points), {}, 0.0, length);
}

ZORMathPoint ZORGeoPolyline::GetPoint(int i_index) const {
  const auto& points = _ChordPoints();
  // The index is raised to 0 before the cast; otherwise -1 would become a huge value and give the
  // last point.
  return points[std::min<std::size_t>(static_cast<std::size_t>(std::max(i_index, 0)), points.size() - 1)];
}

std::size_t ZORGeoPolyline::_Segment(double i_t, double& o_fraction) const {
  const std::size_t last = _ChordPoints().size() - 2;
  const double t = std::clamp(i_t, 0.0, double(last + 1));
  // With three points, t = 2 stays in segment 1 with fraction 1, so i + 1 remains a valid index.
  const std::size_t segment = std::min(last, static_cast<std::size_t>(t));
  o_fraction = t - double(segment);
  return segment;
}

ZORMathPoint ZORGeoPolyline::_Evaluate(double i_t) const {
  double fraction = 0.0;
  const std::size_t i = _Segment(i_t, fraction);
  const auto& points = _ChordPoints();
  return points[i] + fraction * (points[i + 1] - points[i]);
}

ZORMathVector ZORGeoPolyline::_Derivative(double i_t) const {
  double fraction = 0.0;
  std::size_t i = _Segment(i_t, fraction);
  // An inner vertex takes the direction of the segment that arrives there; the start has none and
  // keeps its own.
  if (fraction == 0.0 && i > 0) --i;
  const auto& points = _ChordPoints();
  return points[i + 1] - points[i];
}

double ZORGeoPolyline::_DistanceAtParameter(double i_t) const {
  double fraction = 0.0;
  const std::size_t i = _Segment(i_t, fraction);
  return _cumulated[i] + fraction * (_cumulated[i + 1] - _cumulated[i]);
}

// The first segment that reaches the distance: a zero-length segment at
// that distance is passed over for the one that carries the length.
double ZORGeoPolyline::_ParameterAtDistance(double i_distance) const {
  // The search skips the first entry so that i cannot go below 0. With lengths 0, 3, 3, 7,
  // distance 3 gives 1.0 and distance 5 gives 2.5.
  const auto reach = std::lower_bound(_cumulated.begin() + 1, _cumulated.end(), i_distance);
  if (reach == _cumulated.end()) return double(_cumulated.size() - 1);
  const std::size_t i = static_cast<std::size_t>(reach - _cumulated.begin()) - 1;
  const double span = _cumulated[i + 1] - _cumulated[i];
  return double(i) + (span > 0.0 ? std::clamp((i_distance - _cumulated[i]) / span, 0.0, 1.0) : 1.0);
}
