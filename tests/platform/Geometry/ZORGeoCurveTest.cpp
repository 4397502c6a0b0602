// What a curve is: how it is made, its length, its points and tangents
// along it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "ZOREsbGeometricalServices.h"
#include "ZORGeoCurveDistance.h"
#include "ZORGeoTestCurves.h"

namespace {

// Comparisons with NaN are false, so a plain range check can let it through; it needs cases of its
// own.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The curve is made by a function instead of being stored, so Create runs inside the test body and
// not while the table is being built. The lambdas capture nothing, which lets them convert to this
// plain pointer.
struct RefusedCase {
  const char* name;
  bool (*made)();
};
// Names the case in failure messages, where GoogleTest would otherwise print the struct's bytes.
void PrintTo(const RefusedCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORGeoCurveRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refused curve is an empty handle, which converts to false.
TEST_P(ZORGeoCurveRefused, is_not_made) { EXPECT_FALSE(GetParam().made()); }

// Each case spoils one input and keeps the others plausible, so a refusal points to one rule. The
// bool(...) casts turn the returned handles into the plain bool that made must return.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZORGeoCurveRefused,
    ::testing::Values(RefusedCase{"polyline_of_one_point",
                                  [] {
                                    return bool(ZORGeoPolyline::Create({{0, 0, 0}}));
                                  }},
                      RefusedCase{"polyline_with_nan",
                                  [] {
                                    return bool(ZORGeoPolyline::Create({{0, 0, 0}, {NaN, 0, 0}}));
                                  }},
                      RefusedCase{"segment_beyond_the_largest_coordinate",
                                  [] {
                                    return bool(ZORGeoLineSegment::Create({0, 0, 0}, {2e15, 0, 0}));
                                  }},
                      RefusedCase{"arc_without_axis",
                                  [] {
                                    return bool(ZORGeoCircleArc::Create({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1.0));
                                  }},
                      RefusedCase{"arc_beyond_a_full_turn",
                                  [] {
                                    // A full turn is about 6.283 radians, so 7.0 is just too much.
                                    return bool(ZORGeoCircleArc::Create({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 7.0));
                                  }},
                      RefusedCase{"arc_turning_backwards",
                                  [] {
                                    return bool(ZORGeoCircleArc::Create({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, -1.0));
                                  }},
                      RefusedCase{"spline_of_three_points",
                                  [] {
                                    return bool(ZORGeoCubicBSpline::Create({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
                                  }},
                      RefusedCase{"composite_with_a_gap",
                                  [] {
                                    // The first piece ends at (1, 0, 0) and the second starts at
                                    // (1, 0.01, 0): a gap of 0.01 is already too wide.
                                    return bool(ZORGeoCompositeCurve::Create(
                                        {ZORGeoCurve_var(ZORGeoLineSegment::Create({0, 0, 0}, {1, 0, 0}).get()),
                                         ZORGeoCurve_var(ZORGeoLineSegment::Create({1, 0.01, 0}, {2, 0, 0}).get())}));
                                  }},
                      RefusedCase{"composite_with_a_null_piece",
                                  [] { return bool(ZORGeoCompositeCurve::Create({ZORGeoCurve_var()})); }},
                      RefusedCase{"empty_composite", [] { return bool(ZORGeoCompositeCurve::Create({})); }}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORGeoCurve, lengths_of_each_kind) {
  EXPECT_DOUBLE_EQ(ZORTestSegment()->GetLength(), 100.0);
  EXPECT_DOUBLE_EQ(ZORTestArc()->GetLength(), 50.0 * std::numbers::pi);
  // 5 for the 3-4-5 slope, 0 for the repeated point and 12 along z make 17.
  EXPECT_DOUBLE_EQ(ZORGeoPolyline::Create({{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 12}})->GetLength(), 17.0);
  // A spline on collinear control points is the segment between its ends.
  EXPECT_NEAR(ZORGeoCubicBSpline::Create({{0, 0, 0}, {1, 2, 2}, {4, 8, 8}, {5, 10, 10}, {6, 12, 12}})->GetLength(),
              18.0, 1e-10);
  // Any other spline: a fine polyline through points along it is as long.
  const auto spline = ZORTestSpline();
  // A reference into the spline, which must outlive the checks on its ends below.
  const auto& control = spline->GetControlPoints();
  std::vector<ZORMathPoint> fine;
  for (int k = 0; k <= 100000; ++k) {
    ZORMathPoint p;
    // The product is formed first, in floating point; k / 100000 on its own would be an integer
    // division giving 0 for each k but the last.
    spline->GetPointAtDistance(spline->GetLength() * k / 100000, p);
    fine.push_back(p);
  }
  EXPECT_NEAR(ZORGeoPolyline::Create(fine)->GetLength(), spline->GetLength(), 1e-6);
  // The spline starts and ends exactly on its outer control points.
  EXPECT_EQ(control.front(), spline->GetStartPoint());
  EXPECT_EQ(control.back(), spline->GetEndPoint());
  // The composite is the segment, the arc and the spline end to end, so its length is their sum.
  EXPECT_NEAR(ZORTestComposite()->GetLength(), 100.0 + 50.0 * std::numbers::pi + spline->GetLength(), 1e-9);
}

TEST(ZORGeoCurve, points_along_the_curve) {
  ZORMathPoint p;
  // The arc has radius 50 and turns by pi, so half its length is a quarter turn, at (150, -50, 0).
  ASSERT_EQ(ZORTestArc()->GetPointAtDistance(25.0 * std::numbers::pi, p), S_OK);
  EXPECT_LT(p.DistanceTo({150, -50, 0}), 1e-12);
  ZORTestSegment()->GetPointAtDistance(250.0, p);  // brought to the end
  EXPECT_EQ(p, ZORMathPoint(100, 0, 0));
  // This distance is the joint between the arc and the spline, reached through the lengths of the
  // first two pieces.
  ZORTestComposite()->GetPointAtDistance(100.0 + 50.0 * std::numbers::pi, p);
  EXPECT_LT(p.DistanceTo({200, 0, 0}), 1e-9);
  // Too large a distance is brought to the end, but NaN has no nearest end and is refused.
  EXPECT_EQ(ZORTestSegment()->GetPointAtDistance(NaN, p), E_INVALIDARG);
}

// Goes from distance to point and back on each kind of curve, with both ends among the shares,
// since a search for the closest spot can easily go wrong there.
TEST(ZORGeoCurve, distance_along_round_trips_through_the_point) {
  for (const auto& [name, curve] : ZORTestCurvesOfEachKind())
    for (double share : {0.0, 0.1234, 0.5, 0.87, 1.0}) {
      const double s = share * curve->GetLength();
      ZORMathPoint p;
      curve->GetPointAtDistance(s, p);
      // No valid distance is negative, so a call that returned S_OK without setting back would
      // fail even at share 0.
      double back = -1.0;
      ASSERT_EQ(ZORGeoCurveDistance::GetDistanceAlongCurve(ZORBaseUnknown_var(curve.get()), p, back), S_OK);
      EXPECT_NEAR(back, s, 1e-9 * curve->GetLength()) << name << " at " << share;
    }
}

// At a joint two tangents are possible, and the earlier piece's is the one given. Distance 10 is
// the end of the first segment and gives x; 10.5 is inside the second and gives y.
TEST(ZORGeoCurve, a_corner_has_the_tangent_of_the_piece_that_ends_there) {
  const auto corner = ZORGeoPolyline::Create({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  ZORMathDirection tangent;
  ASSERT_EQ(corner->GetTangentAtDistance(10.0, tangent), S_OK);
  EXPECT_EQ(tangent.GetVector(), ZORMathVector(1, 0, 0));
  corner->GetTangentAtDistance(10.5, tangent);
  EXPECT_EQ(tangent.GetVector(), ZORMathVector(0, 1, 0));
  // The arc sets off along -y from here, so getting +x shows that the segment's tangent was taken.
  ZORTestComposite()->GetTangentAtDistance(100.0, tangent);  // the segment's end, the arc's start
  EXPECT_EQ(tangent.GetVector(), ZORMathVector(1, 0, 0));
  // Halfway round, the arc runs along +x; its tangent involves rounding, hence a tolerance and not
  // equality.
  ZORTestArc()->GetTangentAtDistance(25.0 * std::numbers::pi, tangent);
  EXPECT_LT((tangent.GetVector() - ZORMathVector(1, 0, 0)).Norm(), 1e-12);
}

// The first segment has no length and so no direction; at distance 0 the tangent comes from the
// second one, along +y.
TEST(ZORGeoCurve, repeated_points_have_the_tangent_of_the_next_real_segment) {
  const auto stutter = ZORGeoPolyline::Create({{0, 0, 0}, {0, 0, 0}, {0, 5, 0}});
  ZORMathDirection tangent;
  ASSERT_EQ(stutter->GetTangentAtDistance(0.0, tangent), S_OK);
  EXPECT_EQ(tangent.GetVector(), ZORMathVector(0, 1, 0));
}

// Coinciding points are not refused by Create: the curve exists but is degenerate, and asking it
// for a closest spot or a tangent returns E_FAIL. Callers therefore check both the handle and the
// result.
TEST(ZORGeoCurve, zero_length_curves_are_degenerate) {
  const auto point = ZORGeoPolyline::Create({{1, 2, 3}, {1, 2, 3}});
  ASSERT_TRUE(point);
  EXPECT_TRUE(point->IsDegenerate());
  ZORGeoCurveSpot spot;
  ZORMathDirection tangent;
  EXPECT_EQ(point->GetClosestSpotToPoint({0, 0, 0}, spot), E_FAIL);
  EXPECT_EQ(point->GetTangentAtDistance(0.0, tangent), E_FAIL);
  // The start lies on the centre, so the radius is 0 and the arc has no length although its axis
  // and angle are valid.
  EXPECT_TRUE(ZORGeoCircleArc::Create({0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 1.0)->IsDegenerate());
  // Four points are enough for a spline, so this one is made, but they coincide and leave it
  // without length.
  EXPECT_TRUE(ZORGeoCubicBSpline::Create({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}})->IsDegenerate());
}

}  // namespace
