// Properties and tweaker data of the knowledge-parameter tweaker.
#include <string>

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORKivCkeParmLimitsTestSupport.h"
#include "ZORKivTweakerFixture.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"

namespace {

using ZORKivTweakerProperties = ZORKivTweakerFixture;

TEST_F(ZORKivTweakerProperties, is_a_tweaker_of_the_library_with_its_style) {
  const ZORMetaClass* meta = ZORKivVidCtlTweakerZORICkeParm::MetaObject();
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  EXPECT_TRUE(meta->IsAKindOf("ZORVidCtlTweaker"));
  EXPECT_EQ(ZORStr(tweaker->GetStyleSheetName()), "ZORKivCommonUITweakers.sypstyle");
  // Index 0 gives the class's own resource name and index 1 that of ZORVidCtlTweaker, so the names
  // run from the derived class towards its base.
  EXPECT_EQ(ZORStr(tweaker->GetResourceFilename(0)), "ZORKivVidCtlTweakerZORICkeParm");
  EXPECT_EQ(ZORStr(tweaker->GetResourceFilename(1)), "ZORVidCtlTweaker");
  EXPECT_NE(tweaker->TryRetrieveSypNamedObject("ParamEditorHolder"), nullptr);
  EXPECT_NE(ZORSYPMetaClassBuilder::Find("ZORKivVidCtlTweakerZORICkeParmSYPMetaClassBuilder"), nullptr);
}

TEST_F(ZORKivTweakerProperties, setting_the_current_parameter_again_reports_nothing) {
  Set("CkeParm", length);
  spy->Take();
  Set("CkeParm", length);
  EXPECT_EQ(spy->Take(), "");
}

TEST_F(ZORKivTweakerProperties, parameter_properties_ignore_other_objects_and_take_null) {
  Set("CkeParm", length);
  spy->Take();
  // Through the property interface a wrong object is answered with S_OK and then dropped, so a
  // caller cannot tell from the result that nothing changed. Null is different: it clears the
  // current parameter.
  EXPECT_EQ(Set("CkeParm", ZORNew<ZORVidCtl>()), S_OK);
  EXPECT_EQ(Set("TweakerData", ZORBoxingOfint::Box(3)), S_OK);
  EXPECT_EQ(CkeParm().get(), length.get());
  EXPECT_EQ(spy->Take(), "");
  Set("CkeParm", nullptr);
  EXPECT_FALSE(CkeParm());
}

TEST_F(ZORKivTweakerProperties, value_as_string_is_the_value_text) {
  // Starting from "x" makes the empty result count: a text that Unbox left untouched would fail
  // the check.
  ZORUnicodeString text("x");
  ZORBoxingOfZORUnicodeString::Unbox(Properties()->GetProperty("ValueAsString"), text);
  EXPECT_EQ(ZORUtf8(text), "");
  Set("CkeParm", length);
  ZORBoxingOfZORUnicodeString::Unbox(Properties()->GetProperty("ValueAsString"), text);
  EXPECT_EQ(ZORUtf8(text), "10mm");
}

TEST_F(ZORKivTweakerProperties, limits_of_another_type_are_ignored_and_equal_limits_report_nothing) {
  EXPECT_NE(Set("Limits", ZORBoxingOfint::Box(1)), S_OK);
  ZORKivCkeParmLimits limits;
  limits.SetStepValue(0.5);
  Set("Limits", ZORBoxingOfZORKivCkeParmLimits::Box(limits));
  // The log was not emptied after the refused call, so this exact text also shows that the refusal
  // announced nothing.
  EXPECT_EQ(spy->Take(), "PropertiesChanged(Limits);EditedPropertiesModified;");
  Set("Limits", ZORBoxingOfZORKivCkeParmLimits::Box(limits));
  EXPECT_EQ(spy->Take(), "");
  ZORKivCkeParmLimits read;
  ASSERT_EQ(ZORBoxingOfZORKivCkeParmLimits::Unbox(Properties()->GetProperty("Limits"), read), S_OK);
  EXPECT_EQ(Describe(read), Describe(limits));
}

// The flags are not compared with their present value, unlike CkeParm and Limits: setting
// AllowMeasureFlag to 1 twice gives two full pairs of announcements.
TEST_F(ZORKivTweakerProperties, flags_report_every_time) {
  Set("AllowMeasureFlag", ZORBoxingOfint::Box(1));
  Set("AllowMeasureFlag", ZORBoxingOfint::Box(1));
  Set("AllowUnsetFlag", ZORBoxingOfint::Box(0));
  EXPECT_EQ(spy->Take(),
            "PropertiesChanged(AllowMeasureFlag);EditedPropertiesModified;PropertiesChanged(AllowMeasureFlag);"
            "EditedPropertiesModified;PropertiesChanged(AllowUnsetFlag);EditedPropertiesModified;");
  EXPECT_EQ(tweaker->GetAllowMeasureFlag(), 1);
}

// ---- limits reach the parameter's range holder -----------------------------------

struct ApplyCase {
  const char* name;
  const char* limits;  // attribute string
  const char* range;   // "min,kind,max,kind" afterwards
  const char* step;    // afterwards, "-" for none
};
// GoogleTest finds this overload by argument lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const ApplyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

std::string RangeText(const ZORICkeParm_var& i_parm) {
  ZORIParmManipulator_var manipulator = i_parm->GetManipulator();
  if (!manipulator) return "none";
  // No expected range holds -1, so an output that GetRange leaves untouched shows up in the text.
  double min = -1, max = -1;
  int minKind = -1, maxKind = -1;
  manipulator->GetRange(min, minKind, max, maxKind);
  char text[96];
  std::snprintf(text, sizeof text, "%g,%d,%g,%d", min, minKind, max, maxKind);
  return text;
}

std::string StepText(const ZORICkeParm_var& i_parm) {
  double step = 0.0;
  ZORIParmManipulator_var manipulator = i_parm->GetManipulator();
  if (!manipulator || !manipulator->GetStep(step)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%g", step);
  return text;
}

class ZORKivTweakerApplyLimits : public ZORKivTweakerFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ZORKivTweakerApplyLimits, set_the_range_and_step_of_the_parameter) {
  // The known range 7 to 9 shows what Limits replaces. With "max=2" the minimum turns into 0 with
  // kind 0 instead of staying 7, while a step alone leaves both bounds as they were.
  GiveRange(length, 7, 1, 9, 1);
  Set("CkeParm", length);
  ASSERT_EQ(Set("Limits", ZORSYPZORKivCkeParmLimitsFactory(GetParam().limits).GetValue()), S_OK);
  EXPECT_EQ(RangeText(length), GetParam().range);
  EXPECT_EQ(StepText(length), GetParam().step);
}

// Limits write kind 3 for a reachable bound, kind 4 for an unreachable one, and value 0 with kind
// 0 for a bound that is not given. So "min=1 max=2 maxReachable=FALSE" ends as 1,3,2,4.
INSTANTIATE_TEST_SUITE_P(Table, ZORKivTweakerApplyLimits,
                         ::testing::Values(ApplyCase{"only_a_reachable_maximum", "max=2", "0,0,2,3", "-"},
                                           ApplyCase{"unreachable_minimum", "min=1 minReachable=FALSE", "1,4,0,0", "-"},
                                           ApplyCase{"both_bounds_and_step", "min=1 max=2 maxReachable=FALSE step=0.5",
                                                     "1,3,2,4", "0.5"},
                                           ApplyCase{"step_alone_keeps_the_range", "step=0.25", "7,1,9,1", "0.25"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivTweakerProperties, limits_leave_an_unset_parameter_alone) {
  length->Unset();
  Set("CkeParm", length);
  Set("Limits", ZORSYPZORKivCkeParmLimitsFactory("max=2").GetValue());
  // The text "none" means more than an unchanged range: Limits must not even make a range holder
  // for a parameter without a value.
  EXPECT_EQ(RangeText(length), "none");
}

// ---- tweaker data -------------------------------------------------------------------

TEST_F(ZORKivTweakerProperties, set_data_refuses_what_is_no_parameter) {
  // Called directly, SetData refuses a wrong object with E_FAIL, where setting the TweakerData
  // property to a boxed int gave S_OK.
  EXPECT_EQ(tweaker->SetData(nullptr), E_FAIL);
  EXPECT_EQ(tweaker->SetData(ZORBoxingOfdouble::Box(1.0)), E_FAIL);
  EXPECT_FALSE(tweaker->GetCkeParm());
}

struct FillCase {
  const char* name;
  double min;
  int minKind;
  double max;
  int maxKind;
  const char* before;  // limits the tweaker had ("" none)
  const char* expected;
};
void PrintTo(const FillCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivTweakerSetData : public ZORKivTweakerFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ZORKivTweakerSetData, fills_empty_limits_from_the_range_holder) {
  const FillCase& c = GetParam();
  if (*c.before) Set("Limits", ZORSYPZORKivCkeParmLimitsFactory(c.before).GetValue());
  GiveRange(length, c.min, c.minKind, c.max, c.maxKind);
  // The earlier_limits_stay case has just announced Limits; without this Take the search for
  // "Limits" below would find that entry.
  spy->Take();
  ASSERT_EQ(tweaker->SetData(length), S_OK);
  EXPECT_EQ(Describe(tweaker->GetLimits()), c.expected);
  // Limits taken over from the range holder are not announced; other announcements are allowed
  // here.
  EXPECT_EQ(spy->Take().find("Limits"), std::string::npos);
  EXPECT_EQ(tweaker->GetCkeParm().get(), length.get());
}

// Reading takes kinds 1 and 3 as inclusive and 2 and 4 as exclusive, a wider set than the 3 and 4
// written above. Kinds 0, 7 and -1 give no bound, whatever the value. An absent bound still reads
// as reachable, hence minR=1 next to min=-. In the last case step=2 alone makes the limits
// non-empty, so the minimum 0.001 is not taken over.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivTweakerSetData,
    ::testing::Values(FillCase{"exclusive_minimum_kind_2", 0.001, 2, 0, 0, "", "min=0.001 minR=0 max=- maxR=1 step=-"},
                      FillCase{"exclusive_minimum_kind_4", 0.001, 4, 0, 0, "", "min=0.001 minR=0 max=- maxR=1 step=-"},
                      FillCase{"inclusive_bounds_kinds_1_and_3", 0.001, 1, 0.5, 3, "",
                               "min=0.001 minR=1 max=0.5 maxR=1 step=-"},
                      FillCase{"exclusive_maximum", 0, 0, 0.5, 2, "", "min=- minR=1 max=0.5 maxR=0 step=-"},
                      FillCase{"other_kinds_are_no_bound", 0.001, 7, 0.5, -1, "", "min=- minR=1 max=- maxR=1 step=-"},
                      FillCase{"earlier_limits_stay", 0.001, 2, 0, 0, "step=2", "min=- minR=1 max=- maxR=1 step=2"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivTweakerProperties, set_data_makes_a_range_holder_and_sets_the_parameter) {
  ASSERT_FALSE(length->GetManipulator());
  ASSERT_EQ(tweaker->SetData(length), S_OK);
  EXPECT_TRUE(length->GetManipulator());
  // The new range holder carries no bounds, so the limits filled from it stay empty.
  EXPECT_EQ(tweaker->GetLimits().IsNoLimit(), 1);
  EXPECT_EQ(ZORICkeParm_var(tweaker->GetData()).get(), length.get());
}

}  // namespace
