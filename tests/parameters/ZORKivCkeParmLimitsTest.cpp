/*
 * Checks a value that holds an optional minimum, maximum and step plus one reachable flag per
 * bound, first on its own and then wrapped in a box that can pass as a generic property value.
 * Many checks render the value through Describe, so that one string comparison covers all the
 * fields together. The box tests send values through Box and Unbox, and a table of changes applied
 * to a second copy shows which differences Equals notices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORInterfaceDictionary.h"
#include "ZORKivCkeParmLimitsTestSupport.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"

namespace {

TEST(ZORKivCkeParmLimits, default_value_has_no_limit_and_reachable_bounds) {
  ZORKivCkeParmLimits limits;
  // The reachable flags start at 1 and do not count as limits; only a minimum, maximum or step
  // makes this 0.
  EXPECT_EQ(limits.IsNoLimit(), 1);
  EXPECT_EQ(Describe(limits), "min=- minR=1 max=- maxR=1 step=-");
}

TEST(ZORKivCkeParmLimits, removing_a_bound_stores_zero_and_keeps_its_reachable_flag) {
  ZORKivCkeParmLimits limits;
  // The flag is set before the value, so the check further down also shows that SetMinValue does
  // not put it back to 1.
  limits.SetMinReachableFlag(0);
  limits.SetMinValue(5.0);
  EXPECT_EQ(limits.IsNoLimit(), 0);
  limits.RemoveMinValue();
  EXPECT_EQ(limits.HasMinValue(), 0);
  // An absent minimum reads as 0.0, the same as a real minimum of zero, so callers must ask
  // HasMinValue to tell them apart.
  EXPECT_EQ(limits.GetMinValue(), 0.0);
  EXPECT_EQ(limits.GetMinReachableFlag(), 0);
  EXPECT_EQ(limits.IsNoLimit(), 1);
}

TEST(ZORKivCkeParmLimits, each_limit_alone_is_a_limit_and_copies_keep_every_field) {
  ZORKivCkeParmLimits step, max;
  step.SetStepValue(0.5);
  max.SetMaxValue(-2.0);
  max.SetMaxReachableFlag(0);
  EXPECT_EQ(step.IsNoLimit(), 0);
  EXPECT_EQ(max.IsNoLimit(), 0);
  ZORKivCkeParmLimits copy(max);
  EXPECT_EQ(Describe(copy), "min=- minR=1 max=-2 maxR=0 step=-");
  // The copy held max=-2 and maxR=0 until here. Both return to the state of step, so assignment
  // replaces the whole value, absent numbers included, and does not merge.
  copy = step;
  EXPECT_EQ(Describe(copy), "min=- minR=1 max=- maxR=1 step=0.5");
}

// ---- the boxed value ---------------------------------------------------------------

TEST(ZORBoxingOfZORKivCkeParmLimits, is_a_boxed_value_of_the_library) {
  const ZORMetaClass* meta = ZORBoxingOfZORKivCkeParmLimits::MetaObject();
  EXPECT_STREQ(meta->GetName(), "ZORBoxingOfZORKivCkeParmLimits");
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  EXPECT_TRUE(meta->IsAKindOf(ZORISYPValues::MetaObject()));
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORBoxingOfZORKivCkeParmLimits", IID_ZORISYPValues));
  ZORISYPValues_var box = ZORBoxingOfZORKivCkeParmLimits::Box(ZORKivCkeParmLimits());
  ASSERT_TRUE(box);
  EXPECT_STREQ(box->GetType(), "ZORKivCkeParmLimits");
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*box), 1u);  // the returned handle held the only reference
  ZORSYPCodedOutputStream out;
  ZORSYPCodedInputStream in;
  // The box offers no stream support: writing answers 0, reading gives null, and so does
  // CreateItself. In this test Box alone yields an instance.
  EXPECT_EQ(box->BinaryStream(out), 0);
  EXPECT_EQ(ZORBoxingOfZORKivCkeParmLimits::BinaryUnstream(in), nullptr);
  EXPECT_EQ(ZORBoxingOfZORKivCkeParmLimits::CreateItself(), nullptr);
}

TEST(ZORBoxingOfZORKivCkeParmLimits, unbox_copies_out_and_refuses_other_values) {
  ZORKivCkeParmLimits limits;
  limits.SetStepValue(0.25);
  ZORKivCkeParmLimits out;
  ASSERT_EQ(ZORBoxingOfZORKivCkeParmLimits::Unbox(ZORBoxingOfZORKivCkeParmLimits::Box(limits), out), S_OK);
  EXPECT_EQ(Describe(out), Describe(limits));

  ZORKivCkeParmLimits untouched;
  // A minimum of 1 is set first because a refused Unbox must leave its output alone; with a
  // default value, a reset by mistake would go unnoticed.
  untouched.SetMinValue(1.0);
  EXPECT_EQ(ZORBoxingOfZORKivCkeParmLimits::Unbox(ZORBoxingOfdouble::Box(0.25), untouched), E_FAIL);
  EXPECT_EQ(ZORBoxingOfZORKivCkeParmLimits::Unbox(nullptr, untouched), E_FAIL);
  EXPECT_EQ(Describe(untouched), "min=1 minR=1 max=- maxR=1 step=-");
}

struct EqualsCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*changeSecond)(ZORKivCkeParmLimits&);
  int expected;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const EqualsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORBoxingOfZORKivCkeParmLimitsEquals : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(ZORBoxingOfZORKivCkeParmLimitsEquals, compares_every_field) {
  ZORKivCkeParmLimits first;
  // The minimum is exactly 0.0 so that the row that writes -0.0 meets it: the two compare equal as
  // numbers although their bits differ.
  first.SetMinValue(0.0);
  first.SetMaxValue(10.0);
  ZORKivCkeParmLimits second = first;
  GetParam().changeSecond(second);
  ZORISYPValues_var box = ZORBoxingOfZORKivCkeParmLimits::Box(first);
  EXPECT_EQ(box->Equals(ZORBoxingOfZORKivCkeParmLimits::Box(second)), GetParam().expected);
}

// A step of 0.0 against no step at all expects 0, so the presence of a number counts and not just
// its value.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORBoxingOfZORKivCkeParmLimitsEquals,
    ::testing::Values(EqualsCase{"same_fields", [](ZORKivCkeParmLimits&) {}, 1},
                      EqualsCase{"negative_zero_equals_zero", [](ZORKivCkeParmLimits& l) { l.SetMinValue(-0.0); }, 1},
                      EqualsCase{"other_maximum", [](ZORKivCkeParmLimits& l) { l.SetMaxValue(10.5); }, 0},
                      EqualsCase{"step_added", [](ZORKivCkeParmLimits& l) { l.SetStepValue(0.0); }, 0},
                      EqualsCase{"max_reachable_flag", [](ZORKivCkeParmLimits& l) { l.SetMaxReachableFlag(0); }, 0},
                      EqualsCase{"min_reachable_flag_of_absent_minimum",
                                 [](ZORKivCkeParmLimits& l) {
                                   l.RemoveMinValue();
                                   l.SetMinReachableFlag(0);
                                 },
                                 0}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORBoxingOfZORKivCkeParmLimits, equals_refuses_nan_and_other_types) {
  ZORKivCkeParmLimits nan;
  nan.SetMinValue(std::numeric_limits<double>::quiet_NaN());
  ZORISYPValues_var box = ZORBoxingOfZORKivCkeParmLimits::Box(nan);
  ASSERT_TRUE(box);
  // NaN is unequal to itself, so even a box compared with itself answers 0. A shortcut on equal
  // pointers in Equals would break this.
  EXPECT_EQ(box->Equals(ZORBaseUnknown_var(box.get())), 0);
  EXPECT_EQ(box->Equals(ZORBoxingOfdouble::Box(0.0)), 0);
  EXPECT_EQ(box->Equals(nullptr), 0);
}

TEST(ZORBoxingOfZORKivCkeParmLimits, limits_travel_as_a_property_value) {
  ZORKivCkeParmLimits limits;
  limits.SetMaxValue(3.0);
  // The box is held through the general handle type that properties use, so Unbox has to recognise
  // the limits behind it by itself.
  ZORBaseUnknown_var boxed = ZORBoxingOfZORKivCkeParmLimits::Box(limits);
  ZORKivCkeParmLimits out;
  ASSERT_TRUE(SUCCEEDED(ZORBoxingOfZORKivCkeParmLimits::Unbox(boxed, out)));
  EXPECT_EQ(Describe(out), Describe(limits));
  EXPECT_TRUE(FAILED(ZORBoxingOfZORKivCkeParmLimits::Unbox(ZORBoxingOfint::Box(3), out)));
}

}  // namespace
