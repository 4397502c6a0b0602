// Closest spots of curves to lines and points: exact on simple cases, the
// same as a brute-force sampling on every kind of curve, the same as a
// plain scan of every segment on long polylines, and the tie rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZORCurveBruteForce.h"
#include "ZORGeoTestCurves.h"

namespace {

ZORGeoCurveSpot ClosestToLine(const ZORGeoCurve& i_curve, const ZORMathLine& i_line, ZORMathPoint* o_onLine = nullptr) {
  ZORGeoCurveSpot spot;
  ZORMathPoint onLine;
  EXPECT_EQ(i_curve.GetClosestSpotToLine(i_line, spot, onLine), S_OK);
  if (o_onLine) *o_onLine = onLine;
  return spot;
}

TEST(ZORGeoClosestSpot, segment_crossed_above_gives_the_crossing_and_the_line_point_above_it) {
  ZORMathPoint onLine;
  const auto spot = ClosestToLine(*ZORTestSegment(), ZORMathLine({30, 5, 7}, ZORMathVector(0, 0, -1)), &onLine);
  EXPECT_LT(spot.point.DistanceTo({30, 0, 0}), 1e-12);
  EXPECT_NEAR(spot.distanceAlong, 30.0, 1e-12);
  EXPECT_NEAR(spot.gap, 5.0, 1e-12);
  EXPECT_LT(onLine.DistanceTo({30, 5, 0}), 1e-12);
  EXPECT_EQ(spot.tangent.GetVector(), ZORMathVector(1, 0, 0));
}

TEST(ZORGeoClosestSpot, an_end_is_a_candidate) {
  const auto spot = ClosestToLine(*ZORTestSegment(), ZORMathLine({130, 0, 0}, ZORMathVector(0, 1, 1)));
  EXPECT_EQ(spot.point, ZORMathPoint(100, 0, 0));
  EXPECT_DOUBLE_EQ(spot.distanceAlong, 100.0);
}

TEST(ZORGeoClosestSpot, of_equally_close_spots_the_one_nearer_the_start_wins) {
  // The line runs along the segment: every point of it is as close.
  auto spot = ClosestToLine(*ZORTestSegment(), ZORMathLine({-5, 3, 0}, ZORMathVector(1, 0, 0)));
  EXPECT_DOUBLE_EQ(spot.distanceAlong, 0.0);
  // Both arms of a V are as close to a line through its middle.
  const auto vee = ZORGeoPolyline::Create({{-10, 10, 0}, {0, 0, 0}, {10, 10, 0}});
  spot = ClosestToLine(*vee, ZORMathLine({0, 8, 5}, ZORMathVector(0, 0, 1)));
  EXPECT_LT(spot.point.DistanceTo({-4, 4, 0}), 1e-9);
  // A full circle seen along its axis: its start.
  const auto circle = ZORGeoCircleArc::Create({0, 0, 0}, {3, 0, 0}, {0, 0, 1}, 2.0 * std::numbers::pi);
  spot = ClosestToLine(*circle, ZORMathLine({0, 0, 50}, ZORMathVector(0, 0, -1)));
  EXPECT_LT(spot.distanceAlong, 1e-9);
  // The same for points.
  ZORGeoCurveSpot fromPoint;
  ASSERT_EQ(circle->GetClosestSpotToPoint({0, 0, 4}, fromPoint), S_OK);
  EXPECT_LT(fromPoint.distanceAlong, 1e-9);
}

TEST(ZORGeoClosestSpot, a_line_through_the_arc_finds_the_arc_point) {
  const auto arc = ZORTestArc();
  const double angle = 1.1;
  const ZORMathPoint on(150 - 50 * std::cos(angle), -50 * std::sin(angle), 0);
  const auto spot = ClosestToLine(*arc, ZORMathLine(on + ZORMathVector(3, 4, 20), ZORMathVector(-3, -4, -20)));
  EXPECT_LT(spot.gap, 1e-9);
  EXPECT_LT(spot.point.DistanceTo(on), 1e-7);
  EXPECT_NEAR(spot.distanceAlong, 50.0 * angle, 1e-7);
}

class ZORGeoClosestSpotOfEachKind : public ::testing::TestWithParam<ZORGeoTestCurve> {};

TEST_P(ZORGeoClosestSpotOfEachKind, agrees_with_brute_force_sampling) {
  const ZORGeoCurve& curve = *GetParam().curve;
  const double length = curve.GetLength();
  for (const ZORMathLine& line : ZORTestLinesAcross(curve, 25, 11)) {
    const auto spot = ClosestToLine(curve, line);
    const auto brute = ZORBruteForceClosestToLine(curve, line);
    // Never worse than the samples, and the same spot of the curve.
    EXPECT_LE(spot.gap, brute.gap + 1e-9 * length);
    EXPECT_NEAR(spot.distanceAlong, brute.distanceAlong, 1e-6 * length);
    ZORMathPoint atDistance;
    curve.GetPointAtDistance(spot.distanceAlong, atDistance);
    EXPECT_LT(atDistance.DistanceTo(spot.point), 1e-9 * length);
    EXPECT_NEAR(line.DistanceTo(spot.point), spot.gap, 1e-9 * length);
  }
}

TEST_P(ZORGeoClosestSpotOfEachKind, closest_to_a_point_agrees_with_brute_force_sampling) {
  const ZORGeoCurve& curve = *GetParam().curve;
  const double length = curve.GetLength();
  for (const ZORMathLine& line : ZORTestLinesAcross(curve, 10, 5)) {
    const ZORMathPoint target = line.GetPoint(500.0);
    ZORGeoCurveSpot spot;
    ASSERT_EQ(curve.GetClosestSpotToPoint(target, spot), S_OK);
    const auto brute = ZORBruteForceClosest(curve, [&](const ZORMathPoint& p) { return p.DistanceTo(target); });
    EXPECT_LE(spot.gap, brute.gap + 1e-9 * length);
    EXPECT_NEAR(spot.distanceAlong, brute.distanceAlong, 1e-6 * length);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZORGeoClosestSpotOfEachKind, ::testing::ValuesIn(ZORTestCurvesOfEachKind()),
                         [](const auto& i_info) { return i_info.param.name; });

// Every segment measured, no index: what the index must find on long,
// tangled polylines whatever its pruning skips. Along a segment the squared
// distance to the line is a quadratic in the segment's fraction.
double ScanGap(const std::vector<ZORMathPoint>& i_points, const ZORMathLine& i_line) {
  const ZORMathVector d = i_line.GetDirection().GetVector();
  double best = HUGE_VAL;
  for (std::size_t i = 0; i + 1 < i_points.size(); ++i) {
    const ZORMathVector w = i_points[i] - i_line.GetOrigin();
    const ZORMathVector e = i_points[i + 1] - i_points[i];
    const double a = e.Dot(e) - e.Dot(d) * e.Dot(d);
    const double b = w.Dot(e) - w.Dot(d) * e.Dot(d);
    const double f = a > 0.0 ? std::clamp(-b / a, 0.0, 1.0) : 0.0;
    best = std::min(best, i_line.DistanceTo(i_points[i] + f * e));
  }
  return best;
}

TEST(ZORGeoClosestSpot, long_polylines_find_what_a_scan_of_every_segment_finds) {
  const auto walk = ZORTestWalk(20000, 3);
  std::vector<ZORMathPoint> points;
  points.reserve(static_cast<std::size_t>(walk->GetPointCount()));
  for (int i = 0; i < walk->GetPointCount(); ++i) points.push_back(walk->GetPoint(i));
  for (const ZORMathLine& line : ZORTestLinesAcross(*walk, 12, 17)) {
    const auto spot = ClosestToLine(*walk, line);
    EXPECT_NEAR(spot.gap, ScanGap(points, line), 1e-9);
  }
}

}  // namespace
