/*
 * Drives a push button, a check box, an editor and a label as a user would, and checks what they
 * announce and fire. A test makes a control, brings it to its start state, calls Watch and then
 * acts on it; the watcher turns each notification into a short entry in one string. Comparing that
 * string checks the names, the values and their order at once. Property changes and events share
 * it, so a test can tell that a value was announced before the event that follows from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidEditor.h"
#include "ZORVidLabel.h"
#include "ZORVidPushButton.h"

namespace {

// Shared by the tests of this file and emptied in SetUp; entries end in ";" so that they can be
// compared as one text.
std::string spy;

// Records, in order, the property announcements and the events of a control.
class ControlSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ControlSpy)
 public:
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) { spy += ZORStr(i_args->GetEvent()->GetName()) + ";"; }
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& property : i_args->GetModifiedProperties()) {
      // The arguments give just the names of the changed properties, so the value is read back
      // from the sender and is the one it holds when the handler runs.
      const ZORBaseUnknown_var value = ZORISYPIntrospectable_var(i_sender)->GetProperty(ZORView(property));
      int number = 0;
      ZORUnicodeString text;
      std::string shown;
      // Tries int first, then text. A value of another type leaves the shown part empty, so a
      // property named X would be logged as "X=;".
      if (SUCCEEDED(ZORBoxingOfint::Unbox(value, number)))
        shown = std::to_string(number);
      else if (SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(value, text)))
        shown = ZORUtf8(text);
      spy += ZORUtf8(property) + "=" + shown + ";";
    }
  }
};
ZOR_IMPLEMENT_CLASS(ControlSpy, ZORBaseUnknown, "ZORNull")

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { spy.clear(); }
  // Runs destructions that were put off while the fixture's watcher and log capture still exist,
  // so they neither reach into the next test nor miss the capture.
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  // Watches the control's announcements and the given events.
  void Watch(ZORVidWidget* i_control, std::initializer_list<ZORSYPEvent*> i_events) {
    // Changes made before this call are not recorded, so tests set their start state first.
    // Property changes are subscribed through the introspection interface, events on the control
    // itself.
    auto changed = ZORSYPEventHandler::Create(watcher.get(), &ControlSpy::OnChanged);
    ZORISYPIntrospectable_var(i_control)->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), changed);
    handlers.push_back(changed);
    for (ZORSYPEvent* event : i_events) {
      handlers.push_back(ZORSYPEventHandler::Create(watcher.get(), &ControlSpy::OnEvent));
      i_control->AddHandler(event, handlers.back());
    }
  }
  // Declared before the handlers because members are destroyed in reverse order: the handlers that
  // point to the watcher go first.
  ZORVar<ControlSpy> watcher = ZORNew<ControlSpy>();
  std::vector<ZORSYPEventHandler_var> handlers;
  ZORCheckLogCapture checks;
};

TEST_F(ControlsTest, pressed_button_fires_activated) {
  auto button = ZORNew<ZORVidPushButton>();
  Watch(button.get(), {ZORVidPushButton::Activated()});
  EXPECT_TRUE(ZORDialogUser::Press(*button));
  EXPECT_EQ(spy, "Activated;");
}

// The two flags are applied either to the parent panel or to the three controls, as onParent says.
struct UnreachableCase {
  const char* name;
  int visible;
  int enabled;
  bool onParent;
};
// Lets GoogleTest show the case name in messages instead of the raw bytes of the struct.
void PrintTo(const UnreachableCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class UnreachableControlTest : public ControlsTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableControlTest, user_actions_do_nothing) {
  auto panel = ZORNew<ZORVidCtl>();
  // The temporary handle ends with the statement; the control lives on because its father holds
  // it. The plain pointers are therefore valid as long as the panel is.
  ZORVidEditor* field = ZORNew<ZORVidEditor>(panel.get(), "field").get();
  ZORVidPushButton* button = ZORNew<ZORVidPushButton>(panel.get(), "button").get();
  ZORVidCheckBox* box = ZORNew<ZORVidCheckBox>(panel.get(), "box").get();
  for (ZORVidWidget* target : {static_cast<ZORVidWidget*>(panel.get()), static_cast<ZORVidWidget*>(field),
                               static_cast<ZORVidWidget*>(button), static_cast<ZORVidWidget*>(box)}) {
    // Leaves the panel alone when onParent is false and the three controls alone when it is true.
    // In "hidden_parent" just the panel gets visible 0, so the controls are out of reach although
    // their own flags were not touched.
    if ((target == panel.get()) != GetParam().onParent) continue;
    target->SetVisibleFlag(GetParam().visible);
    target->SetEnableFlag(GetParam().enabled);
  }
  // Watching starts after the flags are set; an announcement of those changes would otherwise
  // break the comparison with an empty string.
  Watch(field, {ZORVidEditor::TextChanged(), ZORVidEditor::ReturnPressed()});
  Watch(button, {ZORVidPushButton::Activated()});
  Watch(box, {ZORVidCheckBox::Clicked()});
  EXPECT_FALSE(ZORDialogUser::Type(*field, "typed"));
  EXPECT_FALSE(ZORDialogUser::PressReturn(*field));
  EXPECT_FALSE(ZORDialogUser::Press(*button));
  EXPECT_FALSE(ZORDialogUser::Click(*box));
  // A refused action has to leave no trace: no entry, no text in the editor and no changed check
  // state.
  EXPECT_EQ(spy, "");
  EXPECT_EQ(field->GetText(), ZORUnicodeString());
  EXPECT_EQ(box->GetCheckState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, UnreachableControlTest,
                         ::testing::Values(UnreachableCase{"disabled_control", 1, 0, false},
                                           UnreachableCase{"hidden_control", 0, 1, false},
                                           UnreachableCase{"disabled_parent", 1, 0, true},
                                           UnreachableCase{"hidden_parent", 0, 1, true}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

struct ClickCase {
  const char* name;
  int checkState;
  int mixedState;
  const char* expected;  // announcements and events of one click
};
void PrintTo(const ClickCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CheckBoxClickTest : public ControlsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(CheckBoxClickTest, click_moves_the_states_and_fires_clicked_last) {
  auto box = ZORNew<ZORVidCheckBox>();
  // Both states are set before Watch, so the expected string holds the effects of the click alone.
  box->SetCheckState(GetParam().checkState);
  box->SetMixedState(GetParam().mixedState);
  Watch(box.get(), {ZORVidCheckBox::Clicked()});
  EXPECT_TRUE(ZORDialogUser::Click(*box));
  EXPECT_EQ(spy, GetParam().expected);
}

// A click on a mixed box first clears the mixed state and then makes sure the box is checked. From
// 1 and 1 the check state already fits, so just "MixedState=0;" is announced; from 0 and 1
// "CheckState=1;" follows. Clicked comes last in each case.
INSTANTIATE_TEST_SUITE_P(
    Controls, CheckBoxClickTest,
    ::testing::Values(ClickCase{"unchecked_becomes_checked", 0, 0, "CheckState=1;Clicked;"},
                      ClickCase{"checked_becomes_unchecked", 1, 0, "CheckState=0;Clicked;"},
                      ClickCase{"mixed_and_checked_becomes_checked_whole", 1, 1, "MixedState=0;Clicked;"},
                      ClickCase{"mixed_and_unchecked_becomes_checked", 0, 1, "MixedState=0;CheckState=1;Clicked;"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ControlsTest, toggle_is_a_click) {
  auto box = ZORNew<ZORVidCheckBox>();
  // Two toggles take the state from 0 to 1 and back to 0.
  EXPECT_TRUE(ZORDialogUser::Toggle(*box));
  EXPECT_TRUE(ZORDialogUser::Toggle(*box));
  EXPECT_EQ(box->GetCheckState(), 0);
}

TEST_F(ControlsTest, typed_text_is_announced_before_text_changed) {
  auto field = ZORNew<ZORVidEditor>();
  Watch(field.get(), {ZORVidEditor::TextChanged()});
  EXPECT_TRUE(ZORDialogUser::Type(*field, "Kabel é"));
  EXPECT_EQ(spy, "Text=Kabel é;TextChanged;");
}

TEST_F(ControlsTest, typing_the_same_text_or_setting_it_fires_no_text_changed) {
  auto field = ZORNew<ZORVidEditor>();
  // Set before Watch, so this change is not part of the expected string.
  field->SetText("same");
  Watch(field.get(), {ZORVidEditor::TextChanged()});
  // Typing the text that is already there counts as done and returns true, yet announces nothing.
  // SetText does announce the new text, but TextChanged is kept for the user's typing.
  EXPECT_TRUE(ZORDialogUser::Type(*field, "same"));
  field->SetText("set by program");
  EXPECT_EQ(spy, "Text=set by program;");
}

TEST_F(ControlsTest, keys_fire_their_events) {
  auto field = ZORNew<ZORVidEditor>();
  Watch(field.get(), {ZORVidEditor::ReturnPressed(), ZORVidEditor::EscapePressed()});
  EXPECT_TRUE(ZORDialogUser::PressReturn(*field));
  EXPECT_TRUE(ZORDialogUser::PressEscape(*field));
  EXPECT_EQ(spy, "ReturnPressed;EscapePressed;");
}

TEST_F(ControlsTest, label_texts_are_properties) {
  auto label = ZORNew<ZORVidLabel>();
  // No events are listed, which leaves the property announcements as the one thing recorded.
  Watch(label.get(), {});
  // The tooltip goes in as a boxed value through the generic interface and the text through its
  // own setter; both ways have to announce.
  ZORISYPIntrospectable_var(label.get())->SetProperty("Tooltip", ZORBoxingOfZORUnicodeString::Box("Hilfe"));
  label->SetText("Länge");
  EXPECT_EQ(spy, "Tooltip=Hilfe;Text=Länge;");
}

}  // namespace
