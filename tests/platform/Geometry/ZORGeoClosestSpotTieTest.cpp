// Closest spots against an exact measure of every segment, with the tie
// rule: on the benchmark's long spiral, on random polylines whose points
// lie on a lattice (so that many spots are exactly as close), and on
// smooth curves built with two equally close valleys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "ZORCurveBruteForce.h"
#include "ZORCurveWorkload.h"
#include "ZORGeoTestCurves.h"

namespace {

// The documented tie tolerance of a curve.
double TieOf(const ZORGeoCurve& i_curve) { return 1.0e-12 * i_curve.GetSize(); }

ZORGeoCurveSpot ToLine(const ZORGeoCurve& i_curve, const ZORMathLine& i_line) {
  ZORGeoCurveSpot spot;
  ZORMathPoint onLine;
  EXPECT_EQ(i_curve.GetClosestSpotToLine(i_line, spot, onLine), S_OK);
  return spot;
}

ZORGeoCurveSpot ToPoint(const ZORGeoCurve& i_curve, const ZORMathPoint& i_point) {
  ZORGeoCurveSpot spot;
  EXPECT_EQ(i_curve.GetClosestSpotToPoint(i_point, spot), S_OK);
  return spot;
}

// The same gap, to the tie tolerance, and the same spot by the tie rule;
// i_rounding, where the two measures' rounding is larger than that.
void ExpectSameSpot(const ZORGeoCurveSpot& i_spot, const ZORBruteForceSpot& i_brute, double i_tie, double i_length,
                    double i_rounding = 0.0) {
  EXPECT_LE(i_spot.gap, i_brute.gap + std::max(i_tie, i_rounding));
  EXPECT_GE(i_spot.gap, i_brute.gap - std::max(i_tie, i_rounding));
  EXPECT_NEAR(i_spot.distanceAlong, i_brute.distanceAlong, std::max(1e-12 * i_length, 1e3 * i_rounding));
  EXPECT_LT(i_spot.point.DistanceTo(i_brute.point), std::max(1e-9 * i_length, 1e3 * i_rounding));
}

// A million segments folded into a box of 1,000 mm: the foot of a line on
// one segment and the vertex before it differ by a few 1e-9 mm, more than
// the tie tolerance and less than a millionth of the curve's length. One in
// 32 of the benchmark's lines (three of which found the vertex when the
// tolerance grew with the length), each against every segment.
TEST(ZORGeoClosestSpotExact, on_the_million_segment_spiral_is_the_closest_of_every_segment) {
  const std::vector<ZORMathPoint> points = ZORSpiralPoints(1000000);
  const auto spiral = ZORGeoPolyline::Create(points);
  const double tie = TieOf(*spiral);
  const std::vector<ZORMathLine> lines = ZORSightLines();
  for (std::size_t k = 5; k < lines.size(); k += 32) {
    SCOPED_TRACE(k);
    ExpectSameSpot(ToLine(*spiral, lines[k]), ZORBruteForcePolylineToLine(points, lines[k], tie), tie,
                   spiral->GetLength());
  }
}

// A random walk on the integer lattice, steps of one unit along an axis,
// backtracking and standing still included: many segments are exactly as
// close to an axis-parallel line through lattice or half-lattice points,
// some of them over their whole length.
std::vector<ZORMathPoint> LatticeWalk(int i_steps, std::mt19937& io_random) {
  std::uniform_int_distribution<int> move(0, 6);
  std::vector<ZORMathPoint> points{{0, 0, 0}};
  for (int i = 0; i < i_steps; ++i) {
    ZORMathVector step;
    const int m = move(io_random);
    if (m < 6) step = ZORMathVector(m / 2 == 0 ? 1 : 0, m / 2 == 1 ? 1 : 0, m / 2 == 2 ? 1 : 0) * (m % 2 ? -1 : 1);
    points.push_back(points.back() + step);
  }
  return points;
}

ZORMathPoint LatticeTarget(std::mt19937& io_random) {
  std::uniform_int_distribution<int> half(-8, 8);
  return {0.5 * half(io_random), 0.5 * half(io_random), 0.5 * half(io_random)};
}

TEST(ZORGeoClosestSpotExact, random_lattice_polylines_follow_the_tie_rule) {
  std::mt19937 random(31);
  const ZORMathVector axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  for (int curveIndex = 0; curveIndex < 20; ++curveIndex) {
    const std::vector<ZORMathPoint> points = LatticeWalk(60, random);
    const auto walk = ZORGeoPolyline::Create(points);
    if (!walk || walk->IsDegenerate()) continue;
    const double tie = TieOf(*walk), length = walk->GetLength();
    for (int q = 0; q < 20; ++q) {
      SCOPED_TRACE(::testing::Message() << "curve " << curveIndex << ", query " << q);
      const ZORMathPoint target = LatticeTarget(random);
      const ZORMathLine line(target, axes[q % 4]);
      ExpectSameSpot(ToLine(*walk, line), ZORBruteForcePolylineToLine(points, line, tie), tie, length);
      ExpectSameSpot(ToPoint(*walk, target), ZORBruteForcePolylineToPoint(points, target, tie), tie, length);
    }
  }
}

TEST(ZORGeoClosestSpotExact, random_polylines_agree_with_every_segment_measured) {
  std::mt19937 random(5);
  for (const int segments : {1, 2, 7, 9, 100, 5000}) {
    const auto walk = ZORTestWalk(segments, static_cast<unsigned>(random()));
    std::vector<ZORMathPoint> points;
    points.reserve(static_cast<std::size_t>(walk->GetPointCount()));
    for (int i = 0; i < walk->GetPointCount(); ++i) points.push_back(walk->GetPoint(i));
    const double tie = TieOf(*walk), length = walk->GetLength();
    for (const ZORMathLine& line : ZORTestLinesAcross(*walk, 30, static_cast<unsigned>(random()))) {
      SCOPED_TRACE(::testing::Message() << segments << " segments");
      ExpectSameSpot(ToLine(*walk, line), ZORBruteForcePolylineToLine(points, line, tie), tie, length);
      const ZORMathPoint target = line.GetPoint(500.0);
      ExpectSameSpot(ToPoint(*walk, target), ZORBruteForcePolylineToPoint(points, target, tie), tie, length);
    }
  }
}

// Far from the origin floats are coarse (a unit apart near 1e7): the
// index's bounds, rounded outwards, must still hold their chords. Doubles
// there are some 4e-9 apart, so the two measures round differently by more
// than the tie tolerance of this small curve: they agree to 1e-8.
TEST(ZORGeoClosestSpotExact, a_polyline_far_from_the_origin_agrees_with_every_segment_measured) {
  const auto walk = ZORTestWalk(3000, 9);
  const ZORMathVector far(1.0e7, -3.0e7, 2.0e6);
  std::vector<ZORMathPoint> points;
  points.reserve(static_cast<std::size_t>(walk->GetPointCount()));
  for (int i = 0; i < walk->GetPointCount(); ++i) points.push_back(walk->GetPoint(i) + far);
  const auto moved = ZORGeoPolyline::Create(points);
  const double tie = TieOf(*moved), length = moved->GetLength();
  for (const ZORMathLine& line : ZORTestLinesAcross(*moved, 40, 23)) {
    ExpectSameSpot(ToLine(*moved, line), ZORBruteForcePolylineToLine(points, line, tie), tie, length, 1e-8);
    const ZORMathPoint target = line.GetPoint(500.0);
    ExpectSameSpot(ToPoint(*moved, target), ZORBruteForcePolylineToPoint(points, target, tie), tie, length, 1e-8);
  }
  // Points of the curve itself, as the tangent service asks for them.
  for (int i = 0; i + 1 < moved->GetPointCount(); i += 97) {
    const ZORMathPoint on = points[i] + 0.5 * (points[i + 1] - points[i]);
    EXPECT_LT(ToPoint(*moved, on).gap, 1e-6) << i;
  }
}

// Random smooth curves: arcs and splines of random shapes, seen along
// random lines and from random points, against dense sampling.
TEST(ZORGeoClosestSpotExact, random_smooth_curves_agree_with_brute_force_sampling) {
  std::mt19937 random(41);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0), angle(0.2, 6.2);
  for (int k = 0; k < 12; ++k) {
    ZORGeoCurve_var curve;
    if (k % 2 == 0) {
      const ZORMathPoint center(coordinate(random), coordinate(random), coordinate(random));
      const ZORMathVector axis(coordinate(random), coordinate(random), coordinate(random));
      // The start offset across the axis, 20 to 60 from the centre.
      ZORMathVector across = axis.Cross(ZORMathVector(0.3, 1.0, 0.2));
      across = across * ((40.0 + 0.2 * coordinate(random)) / across.Norm());
      curve = ZORGeoCurve_var(ZORGeoCircleArc::Create(center, center + across, axis, angle(random)).get());
    } else {
      std::vector<ZORMathPoint> control;
      control.reserve(static_cast<std::size_t>(k) + 4);
      for (int i = 0; i < 4 + k; ++i) control.emplace_back(coordinate(random), coordinate(random), coordinate(random));
      curve = ZORGeoCurve_var(ZORGeoCubicBSpline::Create(control).get());
    }
    ASSERT_TRUE(curve) << k;
    const double length = curve->GetLength();
    for (const ZORMathLine& line : ZORTestLinesAcross(*curve, 8, static_cast<unsigned>(random()))) {
      SCOPED_TRACE(k);
      const ZORGeoCurveSpot spot = ToLine(*curve, line);
      const ZORBruteForceSpot brute = ZORBruteForceClosestToLine(*curve, line);
      EXPECT_LE(spot.gap, brute.gap + 1e-9 * length);
      EXPECT_NEAR(spot.distanceAlong, brute.distanceAlong, 1e-5 * length);
      const ZORMathPoint target = line.GetPoint(300.0);
      const ZORGeoCurveSpot fromPoint = ToPoint(*curve, target);
      EXPECT_LE(fromPoint.gap,
                ZORBruteForceClosest(*curve, [&](const ZORMathPoint& p) { return p.DistanceTo(target); }).gap +
                    1e-9 * length);
    }
  }
}

// Smooth curves symmetric about the plane x = 0, seen along a line in that
// plane: two mirrored valleys are equally close, and the first one wins.
struct MirroredCase {
  const char* name;
  ZORGeoCurve_var curve;
  ZORMathLine line;
};
void PrintTo(const MirroredCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

std::vector<MirroredCase> MirroredCases() {
  const auto lobes = ZORGeoCubicBSpline::Create({{-60, 0, 0}, {-40, -50, 0}, {0, 30, 0}, {40, -50, 0}, {60, 0, 0}});
  const auto halfCircle = ZORGeoCircleArc::Create({0, 0, 0}, {-50, 0, 0}, {0, 0, 1}, std::numbers::pi);
  const auto leftArc = ZORGeoCircleArc::Create({-30, 0, 0}, {-60, 0, 0}, {0, 0, 1}, std::numbers::pi);
  const auto rightArc = ZORGeoCircleArc::Create({30, 0, 0}, {0, 0, 0}, {0, 0, 1}, std::numbers::pi);
  const auto twoArcs = ZORGeoCompositeCurve::Create({ZORGeoCurve_var(leftArc.get()), ZORGeoCurve_var(rightArc.get())});
  return {{"spline_lobes", ZORGeoCurve_var(lobes.get()), ZORMathLine({0, -100, 0}, ZORMathVector(0, 0, 1))},
          {"spline_lobes_tilted_line", ZORGeoCurve_var(lobes.get()), ZORMathLine({0, -90, 5}, ZORMathVector(0, 1, 3))},
          {"half_circle_ends", ZORGeoCurve_var(halfCircle.get()), ZORMathLine({0, 10, 0}, ZORMathVector(0, 0, 1))},
          {"composite_of_two_arcs", ZORGeoCurve_var(twoArcs.get()), ZORMathLine({0, -80, 0}, ZORMathVector(0, 0, 1))}};
}

class ZORGeoClosestSpotMirrored : public ::testing::TestWithParam<MirroredCase> {};

TEST_P(ZORGeoClosestSpotMirrored, the_first_of_two_equally_close_valleys_wins) {
  const ZORGeoCurve& curve = *GetParam().curve;
  const ZORMathLine& line = GetParam().line;
  const double length = curve.GetLength();
  const ZORGeoCurveSpot spot = ToLine(curve, line);
  const ZORBruteForceSpot brute = ZORBruteForceClosestToLine(curve, line);
  EXPECT_LE(spot.gap, brute.gap + 1e-9 * length);
  EXPECT_LT(spot.distanceAlong, 0.5 * length - 1e-3 * length);
  // Its mirror image is as close.
  const ZORMathPoint mirror(-spot.point.GetX(), spot.point.GetY(), spot.point.GetZ());
  EXPECT_NEAR(line.DistanceTo(mirror), spot.gap, 1e-9 * length);
  // The same for the mirrored valleys seen from a point of the line.
  const ZORMathPoint target = line.GetPoint(0.0);
  const ZORGeoCurveSpot fromPoint = ToPoint(curve, target);
  EXPECT_LT(fromPoint.distanceAlong, 0.5 * length - 1e-3 * length);
  EXPECT_LE(
      fromPoint.gap,
      ZORBruteForceClosest(curve, [&](const ZORMathPoint& p) { return p.DistanceTo(target); }).gap + 1e-9 * length);
}

INSTANTIATE_TEST_SUITE_P(Curves, ZORGeoClosestSpotMirrored, ::testing::ValuesIn(MirroredCases()),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
