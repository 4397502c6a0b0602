// The length editor: the copy it edits in the host's editor, the range and
// step, the typed value, the flags and the buttons of its template.
#include <gtest/gtest.h>

#include "ZORApplicationFrame.h"
#include "ZORApplicationFrameSeam.h"
#include "ZORCallbackManager.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORIParmDictionary.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivManipulatorTestSupport.h"
#include "ZORKivPointOnCurveLengthEditor.h"
#include "ZORObjectInspector.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORVidContentHolder.h"
#include "ZORVidLabel.h"
#include "ZORVidParameterEditor.h"
#include "ZORVidPushButton.h"

namespace {

using Editor = ZORKivPointOnCurveLengthEditor;

// Gives each test an editor on a length of 0.1 m, a father control and a spy on the editor's
// events. A test that needs another parameter calls Make again, which replaces both the editor and
// the spy. Reading the spy with Take also empties it, so tests call it once before the action they
// want to observe.
class ZORKivLengthEditor : public ::testing::Test {
 protected:
  void SetUp() override { Make(length); }
  // The references to the editor and its father are dropped before the flush, so that pending
  // destructions are carried out inside this test and not during a later one.
  void TearDown() override {
    editor = nullptr;
    father = nullptr;
    ZORDelayedDestruction::Flush();
  }
  void Make(ZORICkeParm_var& i_parm) {
    // The creator returns a raw pointer whose reference passes to the caller; Adopt takes it over
    // without adding another, which would keep the editor alive after TearDown.
    editor = ZORVar<Editor>::Adopt(Editor::CreateZORKivPointOnCurveLengthEditor("Distance", i_parm, father, "Length"));
    spy = ZORNew<ZORKivEventSpy>();
    spy->Watch(
        editor,
        {Editor::EditingFinished(), Editor::CancelEdition(), Editor::LengthModeChanged(), Editor::LengthChanged()},
        true);
  }
  ZORVidParameterEditor* Widget() const {
    return ZORSysDynamicCast<ZORVidParameterEditor>(editor->GetEditableLengthWidget());
  }
  // This is the editor's own copy, not the parameter given to Make. It is reached through the
  // widget, so a widget must exist.
  ZORICkeParm_var Edited() const { return Widget()->GetEditedParameter(); }
  // Needs a manipulator on the copy, which a list parameter does not have. The initial -1 shows up
  // if GetStep writes nothing.
  double Step() const {
    double step = -1.0;
    Edited()->GetManipulator()->GetStep(step);
    return step;
  }
  // Looks a part of the template up by name; the result is null when the object found is not of
  // the requested type.
  template <class Part>
  Part* Named(const char* i_name) const {
    return ZORSysDynamicCast<Part>(editor->TryRetrieveSypNamedObject(i_name));
  }

  ZORVar<ZORVidCtl> father = ZORNew<ZORVidCtl>();
  // Lengths are held in metres, so 0.1 appears as 100mm in the field and as 100.0 from
  // GetParameterEditedValue.
  ZORICkeParm_var length = ZORParmDictionary::GetVolatileFactory()->CreateLength("Distance", 0.1);
  ZORVar<Editor> editor;
  ZORVar<ZORKivEventSpy> spy;
};

TEST(ZORKivPointOnCurveLengthEditorMaking, is_not_made_without_a_parameter_or_a_father) {
  ZORVar<ZORVidCtl> father = ZORNew<ZORVidCtl>();
  ZORICkeParm_var none;
  ZORICkeParm_var length = ZORParmDictionary::GetVolatileFactory()->CreateLength("L", 0.1);
  EXPECT_EQ(Editor::CreateZORKivPointOnCurveLengthEditor("t", none, father, "n"), nullptr);
  EXPECT_EQ(Editor::CreateZORKivPointOnCurveLengthEditor("t", length, nullptr, "n"), nullptr);
}

TEST(ZORKivPointOnCurveLengthEditorMaking, declares_its_surface_to_introspection) {
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Find("ZORKivPointOnCurveLengthEditor");
  // Fatal on failure, because the pointer is dereferenced in the checks that follow.
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(ZORStr(meta->GetBaseName()), "ZORVidCtl");
  for (const char* property : {"EditableLengthWidget", "LengthEditorVisibleFlag", "ReadOnlyLabelVisibleFlag",
                               "LengthModeButtonVisibleFlag", "DistanceLabelText"})
    EXPECT_NE(meta->FindProperty(property), nullptr) << property;
  for (const char* handler : {"onOKButtonClicked", "onCancelButtonClicked", "onLengthModeButtonClicked"})
    EXPECT_NE(meta->FindHandler(handler), nullptr) << handler;
  const auto editor = ZORNew<Editor>();
  // Resource names run from the class itself at index 0 to its base at index 1.
  EXPECT_EQ(ZORStr(editor->GetResourceFilename(0)), "ZORKivPointOnCurveLengthEditor");
  EXPECT_EQ(ZORStr(editor->GetResourceFilename(1)), "ZORVidCtl");
  // The initial state shows the editable field and the mode button and hides the read-only label;
  // switching the field off later swaps the first and the last.
  EXPECT_EQ(editor->GetReadOnlyLabelVisibleFlag(), 0);
  EXPECT_EQ(editor->GetLengthEditorVisibleFlag(), 1);
  EXPECT_EQ(editor->GetLengthModeButtonVisibleFlag(), 1);
}

TEST_F(ZORKivLengthEditor, edits_a_copy_in_the_hosts_editor_shown_by_the_template) {
  ZORVidParameterEditor* widget = Widget();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetFather(), father.get());
  EXPECT_EQ(ZORStr(widget->GetName()), "ZORKivParmEditor");
  EXPECT_EQ(widget->GetEditorFlags(), ZORCkeLabel | ZORCkeNoCxtMenuEdit);
  EXPECT_EQ(widget->GetEditorTitle(), ZORUnicodeString("Distance"));
  EXPECT_EQ(widget->GetRequestedMinimumDimension(), ZORMathPoint2Df(60, 10));
  // Editing must not touch the caller's parameter, so the widget has to hold a different object
  // with the same value, here 0.1 m shown as 100mm.
  EXPECT_NE(Edited().get(), length.get());
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*widget)), "100mm");
  EXPECT_EQ(Named<ZORVidContentHolder>("LengthEditorHolder")->GetContent(), widget);
}

struct StepCase {
  const char* name;
  bool real;
  // Step expected before a range is set; afterwards both types take the step passed to SetMinMax.
  double step;
};
void PrintTo(const StepCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// The base fixture is a plain Test, so the parameter interface is mixed in separately. The same
// pattern serves the other parameterised fixtures built on it.
class ZORKivLengthEditorStep : public ZORKivLengthEditor, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ZORKivLengthEditorStep, depends_on_the_type_until_a_range_is_set) {
  ZORICkeParm_var parm = GetParam().real ? ZORParmDictionary::GetVolatileFactory()->CreateReal("R", 0.5) : length;
  // Replaces the editor from SetUp even in the length case, so both cases start from a copy on
  // which no range was set.
  Make(parm);
  EXPECT_EQ(Step(), GetParam().step);
  ASSERT_EQ(editor->SetMinMax(0.0, 500.0, 5.0), S_OK);
  EXPECT_EQ(Step(), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Types, ZORKivLengthEditorStep,
                         ::testing::Values(StepCase{"real", true, 0.1}, StepCase{"length", false, 1.0}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivLengthEditor, min_max_sets_exclusive_bounds_and_retargets_the_widget) {
  spy->Take();
  ASSERT_EQ(editor->SetMinMax(0.0, 500.0, 5.0), S_OK);
  double low, high;
  int lowKind, highKind;
  Edited()->GetManipulator()->GetRange(low, lowKind, high, highKind);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 500.0);
  // Kind 2 goes with an excluded bound: in the typing test below, a value equal to the maximum is
  // refused.
  EXPECT_EQ(lowKind, 2);
  EXPECT_EQ(highKind, 2);
  EXPECT_EQ(length->GetManipulator(), nullptr);  // the caller's parameter stays as it was
}

TEST_F(ZORKivLengthEditor, a_typed_length_is_read_in_the_storage_unit_with_one_length_changed) {
  // Bounds and step are given in metres, while GetParameterEditedValue answers in millimetres for
  // a length: 0.25m typed here is read back as 250, and the caller's parameter stays at 0.1.
  editor->SetMinMax(0.0, 0.6, 0.0005);
  spy->Take();
  ASSERT_TRUE(ZORFrameUser::Type(*Widget(), "0.25m"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*Widget()));
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  double value = 0.0;
  ASSERT_EQ(editor->GetParameterEditedValue(value), S_OK);
  EXPECT_DOUBLE_EQ(value, 250.0);
  EXPECT_DOUBLE_EQ(length->GetRealValue(), 0.1);
  // Out of the exclusive range: refused, nothing changes.
  ZORFrameUser::Type(*Widget(), "0.6m");
  // 0.6 m is exactly the upper bound, so it falls outside the exclusive range: Return is refused
  // and no LengthChanged is sent.
  EXPECT_FALSE(ZORFrameUser::PressReturn(*Widget()));
  EXPECT_EQ(spy->Take(), "");
}

// The copy's step (1.0 for a length, in metres) is the spin buttons'
// increment: a typed length keeps its value, whatever the unit.
struct TypedLengthCase {
  const char* name;
  const char* unit;  // current length unit while typing
  const char* text;
  double stored;  // millimetres
};
void PrintTo(const TypedLengthCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivLengthEditorTyping : public ZORKivLengthEditor, public ::testing::WithParamInterface<TypedLengthCase> {
 protected:
  // The current unit belongs to the length magnitude shared by the whole program, not to the
  // editor. Left at metres, it would change texts such as "100mm" that other tests expect.
  void TearDown() override {
    ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit("mm");
    ZORKivLengthEditor::TearDown();
  }
};

TEST_P(ZORKivLengthEditorTyping, a_typed_length_keeps_its_value_with_the_default_step) {
  ASSERT_EQ(ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit(GetParam().unit), S_OK);
  // Pins the premise of the test: with a step of a whole metre, rounding typed values to the step
  // would turn 250 mm into 0 or 1000 mm.
  ASSERT_EQ(Step(), 1.0);
  spy->Take();
  ASSERT_TRUE(ZORFrameUser::Type(*Widget(), GetParam().text));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*Widget()));
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  double value = 0.0;
  ASSERT_EQ(editor->GetParameterEditedValue(value), S_OK);
  EXPECT_DOUBLE_EQ(value, GetParam().stored);
}

// Bare numbers are taken in the current unit, while a typed unit wins over it: "0.25" with metres
// current and "250mm" both store 250. The 1700 cases lie 1.7 steps from zero, so they would show a
// value cut to one step or rounded to two.
INSTANTIATE_TEST_SUITE_P(Units, ZORKivLengthEditorTyping,
                         ::testing::Values(TypedLengthCase{"millimetres_typed_bare", "mm", "250", 250.0},
                                           TypedLengthCase{"millimetres_typed_with_unit", "mm", "250mm", 250.0},
                                           TypedLengthCase{"more_than_a_step", "mm", "1700mm", 1700.0},
                                           TypedLengthCase{"metres_typed_in_millimetres", "mm", "0.25m", 250.0},
                                           TypedLengthCase{"metres_typed_bare", "m", "0.25", 250.0},
                                           TypedLengthCase{"metres_beyond_a_step", "m", "1.7", 1700.0},
                                           TypedLengthCase{"millimetres_typed_in_metres", "m", "250mm", 250.0},
                                           TypedLengthCase{"fraction_of_a_millimetre", "m", "0.2503", 250.3}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORKivLengthEditor, the_spin_buttons_move_a_typed_length_by_the_step) {
  ASSERT_TRUE(ZORFrameUser::Type(*Widget(), "250mm"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*Widget()));
  spy->Take();
  // One step up from 250 mm adds the default 1 m, giving 1250 mm.
  ASSERT_TRUE(ZORFrameUser::Spin(*Widget(), 1));
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  double value = 0.0;
  editor->GetParameterEditedValue(value);
  EXPECT_DOUBLE_EQ(value, 1250.0);
  ASSERT_EQ(editor->SetMinMax(0.0, 0.6, 0.0005), S_OK);
  ASSERT_TRUE(ZORFrameUser::Type(*Widget(), "0.2503m"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*Widget()));
  // The step is now 0.0005 m, that is 0.5 mm, so 250.3 goes down to 249.8. The comparison allows a
  // tolerance because the subtraction happens in metres on values without an exact binary form.
  ASSERT_TRUE(ZORFrameUser::Spin(*Widget(), -1));
  editor->GetParameterEditedValue(value);
  EXPECT_NEAR(value, 249.8, 1e-9);
}

TEST_F(ZORKivLengthEditor, a_value_that_does_not_come_back_through_the_storage_unit_changes_once) {
  // (x * 1000) / 1000 is not x for this x: valuing the copy from its stored
  // value changes it again, from inside its own callback.
  const double x = 0.4389616300445631;
  // Guards the choice of x: if the conversion there and back returned x exactly, no nested change
  // would occur and the test would prove nothing.
  ASSERT_NE((x * 1000.0) / 1000.0, x);
  spy->Take();
  Edited()->SetRealValue(x);
  // The nested change must not be announced on its own, or two LengthChanged would be recorded.
  // The copy ends at the value that went through millimetres, not at x.
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  EXPECT_EQ(Edited()->GetRealValue(), (x * 1000.0) / 1000.0);
}

TEST_F(ZORKivLengthEditor, a_real_parameter_is_read_as_it_is) {
  ZORICkeParm_var ratio = ZORParmDictionary::GetVolatileFactory()->CreateReal("Ratio", 0.5);
  Make(ratio);
  editor->SetMinMax(0.0, 1.0, 0.01);
  spy->Take();
  ZORFrameUser::Type(*Widget(), "0.3");
  ASSERT_TRUE(ZORFrameUser::PressReturn(*Widget()));
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  double value = 0.0;
  editor->GetParameterEditedValue(value);
  // No factor of 1000 is applied to a real: 0.3 typed is 0.3 read, where a length would come back
  // in millimetres.
  EXPECT_DOUBLE_EQ(value, 0.3);
}

TEST_F(ZORKivLengthEditor, a_list_parameter_is_edited_without_a_range) {
  ZORICkeParm_var list = ZORParmDictionary::GetVolatileFactory()->CreateList("Names");
  Make(list);
  ASSERT_NE(Widget(), nullptr);
  // A parameter without a manipulator is no error for the caller: the range is skipped with S_OK,
  // and the edited value reads as 0 instead of keeping the preset -1.
  EXPECT_EQ(editor->SetMinMax(0.0, 1.0, 0.1), S_OK);
  EXPECT_EQ(Edited()->GetManipulator(), nullptr);
  double value = -1.0;
  EXPECT_EQ(editor->GetParameterEditedValue(value), S_OK);
  EXPECT_EQ(value, 0.0);
}

TEST_F(ZORKivLengthEditor, switching_the_editor_off_shows_the_read_only_label) {
  editor->SetDistanceLabelText("Length: 120mm");
  spy->Take();
  editor->SetLengthEditorVisibleFlag(0);
  // The order matters to listeners: the label is announced before the field. Setting the same
  // value again, just below, sends nothing.
  EXPECT_EQ(spy->Take(), "Changed(ReadOnlyLabelVisibleFlag);Changed(LengthEditorVisibleFlag);");
  EXPECT_EQ(editor->GetReadOnlyLabelVisibleFlag(), 1);
  editor->SetLengthEditorVisibleFlag(0);
  EXPECT_EQ(spy->Take(), "");
  EXPECT_EQ(Named<ZORVidContentHolder>("LengthEditorHolder")->GetVisibleFlag(), 0);
  ZORVidLabel* label = Named<ZORVidLabel>("DistanceLabel");
  EXPECT_EQ(label->GetVisibleFlag(), 1);
  EXPECT_EQ(ZORUtf8(label->GetText()), "Length: 120mm");
  editor->SetLengthModeButtonVisibleFlag(0);
  EXPECT_EQ(Named<ZORVidPushButton>("LengthModeButton")->GetVisibleFlag(), 0);
}

struct ButtonCase {
  const char* button;
  const char* sent;
};
void PrintTo(const ButtonCase& i_case, std::ostream* o_stream) { *o_stream << i_case.button; }

class ZORKivLengthEditorButton : public ZORKivLengthEditor, public ::testing::WithParamInterface<ButtonCase> {};

// The buttons just announce the user's choice. Even Cancel neither restores a value nor hides the
// field, so acting on the event is left to whoever listens.
TEST_P(ZORKivLengthEditorButton, sends_its_event_and_changes_nothing_else) {
  spy->Take();
  double before = 0.0, after = 0.0;
  editor->GetParameterEditedValue(before);
  ASSERT_TRUE(ZORDialogUser::Press(*Named<ZORVidPushButton>(GetParam().button)));
  EXPECT_EQ(spy->Take(), std::string(GetParam().sent) + ";");
  editor->GetParameterEditedValue(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(editor->GetLengthEditorVisibleFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ZORKivLengthEditorButton,
                         ::testing::Values(ButtonCase{"OKButton", "EditingFinished"},
                                           ButtonCase{"CancelButton", "CancelEdition"},
                                           ButtonCase{"LengthModeButton", "LengthModeChanged"}),
                         [](const auto& i_info) { return std::string(i_info.param.button); });

TEST_F(ZORKivLengthEditor, a_new_parameter_retargets_the_widget_and_moves_the_subscription) {
  ZORVidParameterEditor* widget = Widget();
  // Holding the old copy keeps it alive after the switch, so that it can still be changed to check
  // that the editor has stopped listening to it.
  const ZORICkeParm_var oldCopy = Edited();
  ZORICkeParm_var other = ZORParmDictionary::GetVolatileFactory()->CreateLength("Other", 0.2);
  ASSERT_EQ(editor->SetParameterEditor("Other", other), S_OK);
  // The widget object is kept and pointed at the new copy; its title and text follow, 0.2 m giving
  // 200mm.
  EXPECT_EQ(Widget(), widget);
  EXPECT_EQ(widget->GetEditorTitle(), ZORUnicodeString("Other"));
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*widget)), "200mm");
  spy->Take();
  oldCopy->SetRealValue(0.05);
  EXPECT_EQ(spy->Take(), "");
  Edited()->SetRealValue(0.05);
  EXPECT_EQ(spy->Take(), "LengthChanged;");
}

TEST_F(ZORKivLengthEditor, without_the_hosts_factory_there_is_no_widget_but_the_copy_is_followed) {
  // While this object lives there is no factory for parameter editors, so it has to be in place
  // before SetParameterEditor runs.
  const ZORScopedParameterEditorFactory none;
  ZORICkeParm_var parm = ZORParmDictionary::GetVolatileFactory()->CreateLength("L", 0.1);
  const auto lonely = ZORNew<Editor>(father.get(), "Lonely");
  // E_FAIL here reports the missing widget, not a rejected parameter: the copy has been made,
  // which is why the value still reads 0.1 m as 100 below.
  EXPECT_EQ(lonely->SetParameterEditor("L", parm), E_FAIL);
  EXPECT_EQ(lonely->GetEditableLengthWidget(), nullptr);
  EXPECT_EQ(lonely->SetMinMax(0, 1, 0.1), E_FAIL);
  double value = 0.0;
  EXPECT_EQ(lonely->GetParameterEditedValue(value), S_OK);
  EXPECT_DOUBLE_EQ(value, 100.0);
  lonely->RequestDelayedDestruction();
}

TEST_F(ZORKivLengthEditor, a_null_parameter_is_refused) {
  EXPECT_EQ(editor->SetParameterEditor("x", ZORICkeParm_var()), E_FAIL);
  const auto empty = ZORNew<Editor>();
  double value = 7.0;
  EXPECT_EQ(empty->GetParameterEditedValue(value), E_FAIL);
  // The output is zeroed even on failure, so the caller's 7 does not survive.
  EXPECT_EQ(value, 0.0);
}

TEST_F(ZORKivLengthEditor, the_widget_property_takes_widgets_only) {
  const auto holder = ZORISYPIntrospectable_var(editor.get());
  EXPECT_EQ(holder->SetProperty("EditableLengthWidget", ZORBaseUnknown_var(ZORNew<ZORBaseUnknown>().get())),
            E_INVALIDARG);
  // The refused object must leave the current widget in place. A null is accepted below: it clears
  // the property and sends one change event.
  EXPECT_NE(editor->GetEditableLengthWidget(), nullptr);
  spy->Take();
  EXPECT_EQ(holder->SetProperty("EditableLengthWidget", ZORBaseUnknown_var()), S_OK);
  EXPECT_EQ(editor->GetEditableLengthWidget(), nullptr);
  EXPECT_EQ(spy->Take(), "Changed(EditableLengthWidget);");
}

TEST_F(ZORKivLengthEditor, once_gone_it_no_longer_follows_the_copy) {
  // Keeps the copy alive beyond its editor, so that its subscriptions can be counted and its value
  // changed afterwards.
  const ZORICkeParm_var copy = Edited();
  editor->RequestDelayedDestruction();
  // The test's own reference has to go before the flush, otherwise the editor would live on and
  // the subscription check would not cover its destruction.
  editor = nullptr;
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(ZORObjectInspector::GetCallbackCount(*GetDefaultCallbackManager(copy)), 0);
  // With a callback left behind, this change would call into an editor that no longer exists.
  copy->SetRealValue(0.3);
}

}  // namespace
