/*
 * Checks the parameter editor widget through the frame's factory: creation, typing, spinning,
 * unsetting and refusal while hidden. The fixture holds one parent and one length of 0.01 m, and
 * the editors a test makes share both. Simulated user actions go to the editor, and results are
 * read back from the field text and from the length itself. Typed text stays pending until Return
 * or CommitEdition writes it to the length. Range and step live in a manipulator that has to be
 * attached to the length before they count.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORApplicationFrame.h"
#include "ZORApplicationFrameSeam.h"
#include "ZORDelayedDestruction.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORIParmDictionary.h"
#include "ZORStringViews.h"
#include "ZORVidParameterEditor.h"

namespace {

// Asks the frame afresh on each call, so a factory removed or restored in between is noticed; a
// kept handle would miss that.
ZORIVidParameterEditorFactory_var FrameFactory() {
  return ZORIVidParameterEditorFactory_var(ZORApplicationFrame::GetFrame());
}

class ZORVidParameterEditorTest : public ::testing::Test {
 protected:
  ZORVar<ZORVidCtl> parent = ZORNew<ZORVidCtl>();
  // The value is in metres, while the field shows millimetres: 0.01 appears as "10mm".
  ZORICkeParm_var length = ZORParmDictionary::GetVolatileFactory()->CreateLength("Length.1", 0.01);

  ZORVidParameterEditor* Make(unsigned int i_flags) {
    ZORVidWidget* widget = FrameFactory()->CreateParameterEditor(parent, "ParameterEditor", length, i_flags, "Title");
    return ZORSysDynamicCast<ZORVidParameterEditor>(widget);
  }
  // Runs before the fixture's members are destroyed, so parent and length still exist while
  // delayed destructions are carried out.
  void TearDown() override { ZORDelayedDestruction::Flush(); }
};

TEST_F(ZORVidParameterEditorTest, frame_factory_makes_an_editor_owned_by_its_parent) {
  ZORVidParameterEditor* editor = Make(ZORCkeNoRename | ZORCkeWithUnsetMenu);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(parent->FindChild("ParameterEditor"), editor);
  ZORIVidParameterEditor_var asEditor(editor);
  ASSERT_TRUE(asEditor);
  EXPECT_EQ(asEditor->GetEditedParameter().get(), length.get());
  EXPECT_EQ(ZORUtf8(asEditor->GetEditorTitle()), "Title");
  EXPECT_EQ(asEditor->GetEditorFlags(), ZORCkeNoRename | ZORCkeWithUnsetMenu);
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), "10mm");
  // Without a parent or without a parameter the factory returns null rather than a half-made
  // editor.
  EXPECT_EQ(FrameFactory()->CreateParameterEditor(nullptr, "Orphan", length, 0, ""), nullptr);
  EXPECT_EQ(FrameFactory()->CreateParameterEditor(parent, "NoParm", nullptr, 0, ""), nullptr);
}

TEST_F(ZORVidParameterEditorTest, removed_factory_is_missing_until_the_scope_ends) {
  {
    ZORScopedParameterEditorFactory noFactory;
    EXPECT_FALSE(FrameFactory());
  }
  EXPECT_TRUE(FrameFactory());
}

// One line of text typed into a field showing "10mm", and what confirming it gives. For a refused
// text, shown is the old value.
struct TypingCase {
  const char* name;
  const char* text;
  bool accepted;
  const char* shown;  // field text afterwards
};
// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of TypingCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const TypingCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORVidParameterEditorTyping : public ZORVidParameterEditorTest,
                                    public ::testing::WithParamInterface<TypingCase> {};

TEST_P(ZORVidParameterEditorTyping, confirmed_text_becomes_the_value_as_typed_within_range) {
  ZORIParmManipulator_var manipulator = length->GetOrCreateManipulator();
  // The table's bound cases pin the two modes: 0 is accepted under mode 3, and 0.05 m, typed as
  // "50mm", is refused under mode 4.
  manipulator->SetRange(0.0, 3, 0.05, 4);
  // A step of 0.5 mm: "12.7mm" is 25.4 steps and must not be rounded to 12.5 mm.
  manipulator->SetStep(0.0005);
  length->SetManipulator(manipulator);
  ZORVidParameterEditor* editor = Make(0);
  ASSERT_TRUE(ZORFrameUser::Type(*editor, GetParam().text));
  EXPECT_EQ(ZORUtf8(length->GetValueText()), "10mm");  // nothing before confirmation
  EXPECT_EQ(ZORFrameUser::PressReturn(*editor), GetParam().accepted);
  EXPECT_EQ(ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), GetParam().shown);
  // Field and length must agree in both outcomes: an accepted text is rewritten with its unit in
  // both, and a refused one puts the field back to the unchanged value.
  EXPECT_EQ(ZORUtf8(length->GetValueText()), GetParam().shown);
}

// A bare number is read as millimetres, and other units are converted: "2cm" becomes 20mm and
// "0.0123m" becomes 12.3mm.
INSTANTIATE_TEST_SUITE_P(Table, ZORVidParameterEditorTyping,
                         ::testing::Values(TypingCase{"number_in_millimetres", "12.5", true, "12.5mm"},
                                           TypingCase{"number_with_unit", "2cm", true, "20mm"},
                                           TypingCase{"off_the_step_kept_as_typed", "12.7mm", true, "12.7mm"},
                                           TypingCase{"metres_off_the_step", "0.0123m", true, "12.3mm"},
                                           TypingCase{"lowest_bound_allowed", "0", true, "0mm"},
                                           TypingCase{"exclusive_bound_refused", "50mm", false, "10mm"},
                                           TypingCase{"negative_refused", "-1", false, "10mm"},
                                           TypingCase{"text_refused", "ten", false, "10mm"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ZORVidParameterEditorTest, commit_edition_writes_the_pending_text) {
  ZORVidParameterEditor* editor = Make(0);
  // Committing with nothing typed succeeds and is not an error.
  EXPECT_EQ(ZORIVidParameterEditor_var(editor)->CommitEdition(0), S_OK);  // nothing pending
  ZORFrameUser::Type(*editor, "30");
  EXPECT_EQ(ZORIVidParameterEditor_var(editor)->CommitEdition(0), S_OK);
  EXPECT_DOUBLE_EQ(length->GetRealValue(), 0.03);
}

// The spin buttons move by the step from the value, typed off the step or
// not, and stop at the range.
TEST_F(ZORVidParameterEditorTest, spin_buttons_move_the_value_by_the_step_within_range) {
  ZORVidParameterEditor* editor = Make(0);
  EXPECT_FALSE(ZORFrameUser::Spin(*editor, 1));  // no range holder, no step
  ZORIParmManipulator_var manipulator = length->GetOrCreateManipulator();
  manipulator->SetRange(0.0, 3, 0.02, 3);
  length->SetManipulator(manipulator);
  EXPECT_FALSE(ZORFrameUser::Spin(*editor, 1));  // a range without a step
  // Set on the manipulator already attached, without a second SetManipulator; the spins below rely
  // on the length seeing it.
  manipulator->SetStep(0.005);
  ASSERT_TRUE(ZORFrameUser::Type(*editor, "7.2mm"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*editor));
  // 7.2 mm plus one step of 5 mm is 12.2 mm, not the next multiple of the step, 10 mm.
  EXPECT_TRUE(ZORFrameUser::Spin(*editor, 1));
  EXPECT_NEAR(length->GetRealValue(), 0.0122, 1e-15);
  EXPECT_TRUE(ZORFrameUser::Spin(*editor, -2));
  EXPECT_NEAR(length->GetRealValue(), 0.0022, 1e-15);
  // 2.2 mm minus 5 mm would be -2.8 mm; the move is refused whole, not cut short at 0.
  EXPECT_FALSE(ZORFrameUser::Spin(*editor, -1));  // below the minimum: refused, nothing changes
  EXPECT_NEAR(length->GetRealValue(), 0.0022, 1e-15);
  parent->SetVisibleFlag(0);
  // One step up would give 7.2 mm, well within range, so this refusal comes from the hidden parent
  // alone.
  EXPECT_FALSE(ZORFrameUser::Spin(*editor, 1));
}

TEST_F(ZORVidParameterEditorTest, unset_menu_exists_only_when_asked_for) {
  ZORVidParameterEditor* plain = Make(ZORCkeNoMeasure);
  EXPECT_FALSE(ZORFrameInspector::HasUnsetMenu(*plain));
  EXPECT_FALSE(ZORFrameInspector::HasMeasureMenu(*plain));
  EXPECT_FALSE(ZORFrameUser::ChooseUnset(*plain));
  EXPECT_EQ(length->IsSet(), ZORCke::True);

  // A second editor on the same length. The measure menu is there unless ZORCkeNoMeasure is given,
  // whereas the unset menu has to be asked for.
  ZORVidParameterEditor* withUnset = Make(ZORCkeWithUnsetMenu);
  EXPECT_TRUE(ZORFrameInspector::HasMeasureMenu(*withUnset));
  EXPECT_TRUE(ZORFrameUser::ChooseUnset(*withUnset));
  EXPECT_EQ(length->IsSet(), ZORCke::False);
}

TEST_F(ZORVidParameterEditorTest, hidden_editor_refuses_the_user) {
  // Made with the unset menu, so that ChooseUnset below fails because the editor is hidden and not
  // because the menu is absent.
  ZORVidParameterEditor* editor = Make(ZORCkeWithUnsetMenu);
  parent->SetVisibleFlag(0);
  EXPECT_FALSE(ZORFrameUser::Type(*editor, "5"));
  EXPECT_FALSE(ZORFrameUser::ChooseUnset(*editor));
  EXPECT_DOUBLE_EQ(length->GetRealValue(), 0.01);
}

}  // namespace
