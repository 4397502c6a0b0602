// The geometry services on objects of the object model: what they answer
// for curves, how they refuse anything else, and their seam.
#include <gtest/gtest.h>

#include <limits>

#include "ZOREsbGeometricalServices.h"
#include "ZORGeoCurveDistance.h"
#include "ZORGeoTestCurves.h"
#include "ZORGeometricalServicesSeam.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Callers pass the get() of a temporary ZORVar, so the returned var has to hold its own reference
// for the object to outlive that temporary.
ZORBaseUnknown_var Object(ZORBaseUnknown* i_object) { return ZORBaseUnknown_var(i_object); }

TEST(ZOREsbGeometricalServices, closest_points_of_a_line_and_a_curve) {
  ZORMathPoint onLine, onCurve;
  // The line runs along y at x = 50 and z = 3, and the segment lies on the x axis. They come
  // closest at x = 50, y = 0 without meeting, so the two outputs must differ by the gap of 3 in z.
  ASSERT_EQ(ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(
                ZORMathLine({50, -10, 3}, ZORMathVector(0, 1, 0)), Object(ZORTestSegment().get()), onLine, onCurve),
            S_OK);
  EXPECT_LT(onCurve.DistanceTo({50, 0, 0}), 1e-12);
  EXPECT_LT(onLine.DistanceTo({50, 0, 3}), 1e-12);
}

TEST(ZOREsbGeometricalServices, tangent_at_the_spot_closest_to_a_point_off_the_curve) {
  ZORMathDirection tangent(0, 0, 1);
  // The half circle has its centre at (150,0,0) and radius 50, so the spot closest to (150,-80,9)
  // is (150,-50,0), where the curve runs along +x. The tangent starts as +z, so an output left
  // unwritten would fail the check.
  ASSERT_EQ(
      ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(Object(ZORTestArc().get()), {150, -80, 9}, tangent),
      S_OK);
  EXPECT_LT((tangent.GetVector() - ZORMathVector(1, 0, 0)).Norm(), 1e-9);
}

// One row feeds three services: the line goes to the closest-points call, the point to the tangent
// and distance calls. Where the curve is sound, both line and point must therefore be bad for one
// expected code to fit all three.
struct RefusalCase {
  const char* name;
  // A function and not an object, so that the curve is made inside the running test and not while
  // the list of cases is built.
  ZORBaseUnknown_var (*curve)();
  ZORMathLine line;
  ZORMathPoint point;
  HRESULT expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const RefusalCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZOREsbGeometricalServicesRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ZOREsbGeometricalServicesRefusal, gives_its_code_and_leaves_the_outputs) {
  const RefusalCase& c = GetParam();
  const ZORBaseUnknown_var curve = c.curve();
  // Start values that no case would produce by chance, and different for the two points, so a
  // write to either output shows.
  ZORMathPoint onLine(7, 7, 7), onCurve(8, 8, 8);
  ZORMathDirection tangent(0, 1, 0);
  double distance = -3.0;
  EXPECT_EQ(ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(c.line, curve, onLine, onCurve), c.expected);
  EXPECT_EQ(ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(curve, c.point, tangent), c.expected);
  EXPECT_EQ(ZORGeoCurveDistance::GetDistanceAlongCurve(curve, c.point, distance), c.expected);
  // Exact comparison is right here: an output that was not written still has the very values set
  // above.
  EXPECT_EQ(onLine, ZORMathPoint(7, 7, 7));
  EXPECT_EQ(onCurve, ZORMathPoint(8, 8, 8));
  EXPECT_EQ(tangent.GetVector(), ZORMathVector(0, 1, 0));
  EXPECT_EQ(distance, -3.0);
}

// Valid together with the default point, so in the cases that use it the refusal can come from the
// curve alone.
const ZORMathLine GoodLine({0, 1, 1}, ZORMathVector(0, 0, 1));
ZORBaseUnknown_var Segment() { return Object(ZORTestSegment().get()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ZOREsbGeometricalServicesRefusal,
    ::testing::Values(RefusalCase{"null_object", [] { return ZORBaseUnknown_var(); }, GoodLine, {}, E_INVALIDARG},
                      RefusalCase{"object_that_is_no_curve",
                                  [] { return ZORBaseUnknown_var(ZORNew<ZORBaseUnknown>().get()); },
                                  GoodLine,
                                  {},
                                  E_INVALIDARG},
                      RefusalCase{"zero_length_curve",
                                  [] {
                                    // Three equal points still make a curve object, but one
                                    // without length or direction. The refusal is therefore
                                    // E_FAIL, where a null or a non-curve gives E_INVALIDARG.
                                    return Object(ZORGeoPolyline::Create({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}).get());
                                  },
                                  GoodLine,
                                  {},
                                  E_FAIL},
                      RefusalCase{"nan_in_the_line_and_the_point",
                                  Segment,
                                  ZORMathLine({NaN, 0, 0}, ZORMathVector(0, 0, 1)),
                                  {0, NaN, 0},
                                  E_INVALIDARG},
                      RefusalCase{"infinite_line_and_point",
                                  Segment,
                                  ZORMathLine({0, 0, 0}, ZORMathVector(Inf, 0, 1)),
                                  {Inf, 0, 0},
                                  E_INVALIDARG},
                      RefusalCase{"line_without_direction_and_nan_point",
                                  Segment,
                                  ZORMathLine({0, 0, 0}, ZORMathVector(0, 0, 0)),
                                  {0, 0, NaN},
                                  E_INVALIDARG}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZOREsbGeometricalServices, the_seam_replaces_either_service_for_a_scope) {
  int asked = 0;
  {
    // The object needs a name: the replacements last as long as it does, and a temporary would be
    // gone before the calls below.
    const ZORScopedGeometricalServices failing(
        [&](const ZORMathLine&, const ZORBaseUnknown_var&, ZORMathPoint&, ZORMathPoint&) {
          ++asked;
          return E_FAIL;
        },
        [&](const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point, ZORMathDirection& io_tangent) {
          ++asked;
          // Forwards to the default and not to ZOREsbGeometricalServices, which would lead back
          // into this replacement while the scope lasts.
          return ZORGeometricalServicesSeam::DefaultTangent(i_curve, i_point, io_tangent);
        });
    ZORMathPoint onLine, onCurve;
    ZORMathDirection tangent;
    EXPECT_EQ(ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(GoodLine, Segment(), onLine, onCurve),
              E_FAIL);
    EXPECT_EQ(ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(Segment(), {5, 5, 5}, tangent), S_OK);
    EXPECT_EQ(asked, 2);
  }
  ZORMathPoint onLine, onCurve;
  // The count stays at 2 after this call, which shows that the default answers again once the
  // scope has ended.
  EXPECT_EQ(ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(GoodLine, Segment(), onLine, onCurve), S_OK);
  EXPECT_EQ(asked, 2);
}

}  // namespace
