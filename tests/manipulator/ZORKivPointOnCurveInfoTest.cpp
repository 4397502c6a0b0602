/*
 * Exercises an info object that ties a point to a curve, a curve length and a "Length" parameter.
 * Most cases build it on an L-shaped polyline whose two legs have different tangents, so the
 * direction read back tells which leg the point was matched to. Default-constructed infos stand
 * for the state without curve or parameters, where some getters fail and others succeed with zero,
 * null or empty results. Outputs are often preset to recognisable values, which separates a result
 * that was written from one left alone.
 */
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGeoPolyline.h"
#include "ZORGeometricalServicesSeam.h"
#include "ZORIParmDictionary.h"
#include "ZORKivManipulatorTestSupport.h"
#include "ZORKivPointOnCurveInfo.h"
#include "ZORStringViews.h"

namespace {

// A curve that turns: along X to (100, 0, 0), then along Y.
ZORBaseUnknown_var Corner() {
  return ZORBaseUnknown_var(ZORGeoPolyline::Create({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}).get());
}

// The length is handed over separately from the curve: the default of 120 differs from the 200
// that the two legs of the corner add up to, so a test can tell which one the info reports.
ZORVar<ZORKivPointOnCurveInfo> InfoAt(const ZORMathPoint& i_point, double i_length = 120.0) {
  ZORBaseUnknown_var curve = Corner();
  return ZORNew<ZORKivPointOnCurveInfo>(i_point, curve, i_length, ZORMathTransformation());
}

TEST(ZORKivPointOnCurveInfo, is_a_class_of_the_library) {
  const auto* meta = ZORKivPointOnCurveInfo::MetaObject();
  EXPECT_STREQ(meta->GetName(), "ZORKivPointOnCurveInfo");
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  EXPECT_EQ(meta->GetBase(), ZORBaseUnknown::MetaObject());
  EXPECT_TRUE(InfoAt({})->IsAKindOf("ZORBaseUnknown"));
}

TEST(ZORKivPointOnCurveInfo, bounds_are_zero_to_the_curve_length_and_zero_to_one) {
  // Starting at -1 exposes an output that is not written.
  double values[4] = {-1, -1, -1, -1};
  EXPECT_EQ(InfoAt({}, 120.0)->GetPointOnCurveMinMaxLength(values[0], values[1], values[2], values[3]), S_OK);
  EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{0, 120, 0, 1}));
  // The same array is passed again, so the 120 left by the first call must be overwritten with 0
  // for an info without a curve.
  EXPECT_EQ(ZORNew<ZORKivPointOnCurveInfo>()->GetPointOnCurveMinMaxLength(values[0], values[1], values[2], values[3]),
            S_OK);
  EXPECT_EQ(values[1], 0.0);
}

TEST(ZORKivPointOnCurveInfo, the_distance_is_the_length_parameter_valued_zero) {
  ZORICkeParm_var parm;
  ASSERT_EQ(InfoAt({})->GetDistanceParam(parm), S_OK);
  ASSERT_TRUE(parm);
  EXPECT_EQ(parm->GetName(), ZORUnicodeString("Length"));
  EXPECT_EQ(parm->GetParmType().get(), ZORParmDictionary::LengthType().get());
  EXPECT_EQ(parm->IsSet(), ZORCke::True);
  EXPECT_EQ(parm->GetRealValue(), 0.0);
  // The variable still holds the parameter from above, so a null afterwards proves that the getter
  // resets its output.
  ZORNew<ZORKivPointOnCurveInfo>()->GetDistanceParam(parm);
  EXPECT_FALSE(parm);  // the default info has no parameters
}

TEST(ZORKivPointOnCurveInfo, the_label_is_the_message_and_the_length_in_the_current_unit) {
  const auto info = InfoAt({});
  ZORUnicodeString text = "old";
  ASSERT_EQ(info->GetDistanceLabelText(text), S_OK);
  EXPECT_EQ(ZORUtf8(text), "Length: 0mm");
  ZORICkeParm_var length;
  info->GetDistanceParam(length);
  // The parameter holds metres: 0.1234567 is 123.4567 mm, shown with three decimals as 123.457mm
  // and, once the unit is metres, as 0.123m. The info is the same throughout, so the label must
  // look up the current unit at the time of the call.
  length->SetRealValue(0.1234567);
  info->GetDistanceLabelText(text);
  EXPECT_EQ(ZORUtf8(text), "Length: 123.457mm");
  const ZORKivScopedLengthUnit metres("m");
  info->GetDistanceLabelText(text);
  EXPECT_EQ(ZORUtf8(text), "Length: 0.123m");
}

TEST(ZORKivPointOnCurveInfo, without_parameters_the_label_is_empty) {
  ZORUnicodeString text = "old";
  EXPECT_EQ(ZORNew<ZORKivPointOnCurveInfo>()->GetDistanceLabelText(text), S_OK);
  EXPECT_EQ(ZORUtf8(text), "");
}

TEST(ZORKivPointOnCurveInfo, without_a_curve_get_curve_fails_with_a_null_curve) {
  // Both outputs start with real content: the curve must come back null on failure, while the
  // placement must keep its translation.
  ZORBaseUnknown_var curve = Corner();
  ZORMathTransformation placement = ZORMathTransformation::Translation({1, 2, 3});
  EXPECT_EQ(ZORNew<ZORKivPointOnCurveInfo>()->GetCurve(curve, placement), E_FAIL);
  EXPECT_FALSE(curve);
  EXPECT_EQ(placement, ZORMathTransformation::Translation({1, 2, 3}));
}

TEST(ZORKivPointOnCurveInfo, get_curve_gives_the_curve_and_leaves_the_transformation) {
  ZORBaseUnknown_var curve = Corner();
  // The info is built with a translation of 9 along Z, yet the caller's identity transformation
  // comes back unchanged: the placement given at construction is not handed out here.
  const auto info =
      ZORNew<ZORKivPointOnCurveInfo>(ZORMathPoint(), curve, 200.0, ZORMathTransformation::Translation({0, 0, 9}));
  ZORBaseUnknown_var given;
  ZORMathTransformation placement;
  ASSERT_EQ(info->GetCurve(given, placement), S_OK);
  EXPECT_EQ(given.get(), curve.get());
  EXPECT_TRUE(placement.IsIdentity());
}

TEST(ZORKivPointOnCurveInfo, direction_is_the_tangent_at_the_location) {
  ZORMathVector direction;
  // This point lies 40 up the second leg, hence the tangent along Y; (30, 0, 0) below lies on the
  // first leg and gives X.
  ASSERT_EQ(InfoAt({100, 40, 0})->GetDirection(direction), S_OK);
  EXPECT_EQ(direction, ZORMathVector(0, 1, 0));
  ASSERT_EQ(InfoAt({30, 0, 0})->GetDirection(direction), S_OK);
  EXPECT_EQ(direction, ZORMathVector(1, 0, 0));
}

TEST(ZORKivPointOnCurveInfo, without_a_curve_the_direction_is_left_alone) {
  ZORMathVector direction(7, 8, 9);
  EXPECT_EQ(ZORNew<ZORKivPointOnCurveInfo>()->GetDirection(direction), E_FAIL);
  EXPECT_EQ(direction, ZORMathVector(7, 8, 9));
}

TEST(ZORKivPointOnCurveInfo, a_failing_tangent_service_gives_its_code_and_the_preset_direction) {
  // The replacement returns its code without writing a direction, so the (1, 0, 0) expected below
  // does not come from it. Unlike the case without a curve, the caller's (0, 0, 5) is overwritten
  // even though the call fails.
  const ZORScopedGeometricalServices failing(
      {}, [](const ZORBaseUnknown_var&, const ZORMathPoint&, ZORMathDirection&) { return E_NOTIMPL; });
  ZORMathVector direction(0, 0, 5);
  EXPECT_EQ(InfoAt({30, 0, 0})->GetDirection(direction), E_NOTIMPL);
  EXPECT_EQ(direction, ZORMathVector(1, 0, 0));
}

TEST(ZORKivPointOnCurveInfo, an_object_that_is_no_curve_gives_the_services_code) {
  // A non-null object gets past the missing-curve case, which would give E_FAIL, and the code of
  // the geometrical service is passed on instead.
  ZORBaseUnknown_var notACurve = ZORNew<ZORBaseUnknown>();
  const auto info = ZORNew<ZORKivPointOnCurveInfo>(ZORMathPoint(), notACurve, 10.0, ZORMathTransformation());
  ZORMathVector direction;
  EXPECT_EQ(info->GetDirection(direction), E_INVALIDARG);
}

}  // namespace
