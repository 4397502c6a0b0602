// The tweaker edits a parameter as a user would: through the editor that
// its template shows.
#include <string>

#include "ZORApplicationFrame.h"
#include "ZORApplicationFrameSeam.h"
#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORKivTweakerFixture.h"
#include "ZORStringViews.h"
#include "ZORVidGPLabel.h"

namespace {

using ZORKivTweakerEditing = ZORKivTweakerFixture;

// The holder stays empty until TweakerData is set; the editor is then built as a child of the
// tweaker and shown through the holder.
TEST_F(ZORKivTweakerEditing, template_shows_the_editor_once_a_parameter_is_set) {
  EXPECT_EQ(Shown(), nullptr);
  ASSERT_EQ(Set("TweakerData", length), S_OK);
  ZORVidParameterEditor* editor = ShownEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetFather(), tweaker.get());
  EXPECT_EQ(ZORStr(editor->GetName()), "ParameterEditor");
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), "10mm");
  EXPECT_NE(editor->GetEditedParameter().get(), length.get());  // a working copy
  EXPECT_EQ(editor->GetRequestedMinimumDimension(), ZORMathPoint2Df(0, 0));
}

TEST_F(ZORKivTweakerEditing, an_edit_publishes_a_new_parameter_and_leaves_the_callers_alone) {
  Set("TweakerData", length);
  spy->Take();
  ZORVidParameterEditor* editor = ShownEditor();
  // A number without a unit is read in millimetres here, so 12.5 becomes 12.5mm.
  ASSERT_TRUE(ZORFrameUser::Type(*editor, "12.5"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*editor));
  // The internal value is announced before the property, and just one of each is expected for a
  // single edit.
  EXPECT_EQ(spy->Take(), "InternalValueChanged;PropertiesChanged(CkeParm);");
  ZORICkeParm_var edited = CkeParm();
  ASSERT_TRUE(edited);
  // The edit arrives as a new object; the parameter passed in keeps its 10mm, so callers must read
  // the result back from the tweaker.
  EXPECT_NE(edited.get(), length.get());
  EXPECT_EQ(ZORUtf8(edited->GetValueText()), "12.5mm");
  EXPECT_EQ(ZORUtf8(length->GetValueText()), "10mm");
  EXPECT_EQ(ZORUtf8(ZORICkeParm_var(tweaker->GetData())->GetValueText()), "12.5mm");
  EXPECT_EQ(tweaker->GetLastChangeByUser(), 1);
}

TEST_F(ZORKivTweakerEditing, limits_narrow_what_the_editor_accepts) {
  // Limits given as a style file would give them, in metres.
  ZORSYPFactoryResult limits = ZORSYPZORKivCkeParmLimitsFactory("min=0 max=0.02 maxReachable=FALSE step=0.0005");
  ASSERT_EQ(Set("Limits", limits.GetValue()), S_OK);
  Set("TweakerData", length);
  ZORVidParameterEditor* editor = ShownEditor();
  // The maximum of 0.02 m is 20 mm, and maxReachable=FALSE excludes the bound itself.
  ZORFrameUser::Type(*editor, "20");  // the maximum is not reachable
  EXPECT_FALSE(ZORFrameUser::PressReturn(*editor));
  // After a refused entry the property still holds the very object that was passed in, since
  // nothing has been published.
  EXPECT_EQ(CkeParm().get(), length.get());
  ZORFrameUser::Type(*editor, "-1");
  EXPECT_FALSE(ZORFrameUser::PressReturn(*editor));
  ZORFrameUser::Type(*editor, "12.7mm");  // off the step: the step only drives the spin buttons
  EXPECT_TRUE(ZORFrameUser::PressReturn(*editor));
  EXPECT_EQ(ZORUtf8(CkeParm()->GetValueText()), "12.7mm");
  // The step of 0.0005 m is 0.5 mm and is added to the current value: 12.7 becomes 13.2, with no
  // snapping to a multiple of the step.
  EXPECT_TRUE(ZORFrameUser::Spin(*editor, 1));
  EXPECT_EQ(ZORUtf8(CkeParm()->GetValueText()), "13.2mm");
}

TEST_F(ZORKivTweakerEditing, without_limits_the_parameters_own_range_applies) {
  // The range is 5 to 15 mm with both kinds given as 1, which makes the bounds reachable: 16 is
  // refused below and 15 is accepted.
  GiveRange(length, 0.005, 1, 0.015, 1);
  Set("TweakerData", length);
  ZORVidParameterEditor* editor = ShownEditor();
  ZORFrameUser::Type(*editor, "16");
  EXPECT_FALSE(ZORFrameUser::PressReturn(*editor));
  ZORFrameUser::Type(*editor, "15");
  EXPECT_TRUE(ZORFrameUser::PressReturn(*editor));
  EXPECT_DOUBLE_EQ(CkeParm()->GetRealValue(), 0.015);
}

struct FlagsCase {
  const char* name;
  int allowMeasure;
  int allowUnset;
  unsigned int expected;
};
void PrintTo(const FlagsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZORKivTweakerEditorFlags : public ZORKivTweakerFixture, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(ZORKivTweakerEditorFlags, reach_the_editor) {
  // Both flags are set before TweakerData, because that is the call that builds the editor whose
  // flags are read.
  Set("AllowMeasureFlag", ZORBoxingOfint::Box(GetParam().allowMeasure));
  Set("AllowUnsetFlag", ZORBoxingOfint::Box(GetParam().allowUnset));
  Set("TweakerData", length);
  ASSERT_NE(ShownEditor(), nullptr);
  EXPECT_EQ(ShownEditor()->GetEditorFlags(), GetParam().expected);
}

// These bits are expected in every row. The two options work in opposite directions: allowing
// measures removes ZORCkeNoMeasure, while allowing unset adds ZORCkeWithUnsetMenu.
constexpr unsigned int Base = ZORCkeNoRename | ZORCkeNoLabel | ZORCkeNoRange | ZORCkeNoTolerance | ZORCkeNoFormula;
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivTweakerEditorFlags,
    ::testing::Values(FlagsCase{"defaults", 0, 0, Base | ZORCkeNoMeasure}, FlagsCase{"measure_allowed", 1, 0, Base},
                      FlagsCase{"unset_allowed", 0, 1, Base | ZORCkeNoMeasure | ZORCkeWithUnsetMenu},
                      FlagsCase{"both", 1, 1, Base | ZORCkeWithUnsetMenu}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivTweakerEditing, unset_menu_publishes_an_unset_parameter) {
  Set("AllowUnsetFlag", ZORBoxingOfint::Box(1));
  Set("TweakerData", length);
  ASSERT_TRUE(ZORFrameUser::ChooseUnset(*ShownEditor()));
  EXPECT_EQ(CkeParm()->IsSet(), ZORCke::False);
  // Unsetting happens on the published parameter; the caller's own one stays set.
  EXPECT_EQ(length->IsSet(), ZORCke::True);
}

TEST_F(ZORKivTweakerEditing, reading_the_data_commits_the_pending_text) {
  Set("TweakerData", length);
  // Return is not pressed, so the text is still pending when GetData is called, and GetData itself
  // has to commit it.
  ZORFrameUser::Type(*ShownEditor(), "30");
  ZORICkeParm_var data(tweaker->GetData());
  ASSERT_TRUE(data);
  EXPECT_EQ(ZORUtf8(data->GetValueText()), "30mm");
}

TEST_F(ZORKivTweakerEditing, a_new_parameter_revalues_the_working_copy_without_publishing) {
  Set("TweakerData", length);
  ZORVidParameterEditor* editor = ShownEditor();
  ZORICkeParm_var other = ZORParmDictionary::GetVolatileFactory()->CreateLength("Length.2", 0.04);
  // The range goes up to 0.05 m, so that 60 mm is refused and 45 mm accepted only if the editor
  // took over the new range along with the value.
  GiveRange(other, 0.0, 1, 0.05, 1);
  spy->Take();
  ASSERT_EQ(Set("CkeParm", other), S_OK);
  // No PropertiesChanged or InternalValueChanged is expected, so code that sets CkeParm is not
  // told about its own change as if a user had made it.
  EXPECT_EQ(spy->Take(), "EditedPropertiesModified;");
  EXPECT_EQ(ShownEditor(), editor);  // not rebuilt
  // The property hands back the caller's object until the next edit. The edit to 45 mm then
  // publishes another one, and the caller's stays at 0.04 m.
  EXPECT_EQ(CkeParm().get(), other.get());
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), "40mm");
  ZORFrameUser::Type(*editor, "60");  // the new range came over
  EXPECT_FALSE(ZORFrameUser::PressReturn(*editor));
  ZORFrameUser::Type(*editor, "45");
  EXPECT_TRUE(ZORFrameUser::PressReturn(*editor));
  EXPECT_DOUBLE_EQ(CkeParm()->GetRealValue(), 0.045);
  EXPECT_DOUBLE_EQ(other->GetRealValue(), 0.04);
}

TEST_F(ZORKivTweakerEditing, tweaker_data_again_builds_a_new_editor_and_retires_the_old) {
  Set("TweakerData", length);
  // A weak reference does not keep the old editor alive, so it turns null once Flush has destroyed
  // it.
  ZORWeakRef<ZORVidWidget> first(Shown());
  // Setting TweakerData rebuilds the editor even for the same parameter, unlike CkeParm, which
  // keeps the editor and gives it a new value.
  Set("TweakerData", length);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_NE(Shown(), first.Get());
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(ZORKivTweakerEditing, list_parameter_shows_a_label_instead_of_an_editor) {
  ZORICkeParm_var list = ZORParmDictionary::GetVolatileFactory()->CreateList("List.1");
  Set("TweakerData", list);
  ZORVidWidget* shown = Shown();
  ASSERT_NE(shown, nullptr);
  // The class name is compared exactly: a plain control stands in the holder, not a parameter
  // editor.
  EXPECT_STREQ(shown->IsA(), "ZORVidCtl");
  EXPECT_EQ(ZORStr(shown->GetName()), "NotSupportedCtl");
  EXPECT_EQ(shown->GetFather(), tweaker.get());
  auto* label = ZORSysDynamicCast<ZORVidGPLabel>(shown->FindChild("NotSupportedLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetStyle(), 1);
  EXPECT_EQ(label->GetCropPolicy(), 2);
  EXPECT_EQ(ZORUtf8(label->GetTitle()), "Editing a list parameter is not supported here");
  EXPECT_EQ(ZORUtf8(shown->GetShortHelp()), "Editing a list parameter is not supported here");
  // The message replaces the editor, so no editor may be left among the tweaker's children either.
  EXPECT_EQ(tweaker->FindChild("ParameterEditor"), nullptr);
}

TEST_F(ZORKivTweakerEditing, without_an_editor_factory_nothing_is_built) {
  // Default-constructed, this leaves the tweaker without a factory for the rest of the test, so
  // setting a parameter shows nothing and adds no child.
  ZORScopedParameterEditorFactory noFactory;
  Set("TweakerData", length);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(tweaker->GetParamEditor(), nullptr);
  EXPECT_EQ(tweaker->GetChildCount(), 1);  // the template's holder only
}

}  // namespace
