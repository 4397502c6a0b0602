// The popup of the columns without filter: shown at a point around a
// content widget, closed by Escape and by auto-hide, one dialog window at
// most, and no keyboard subscription left behind.
#include <gtest/gtest.h>

#include <string>

#include "ZORCallbackManager.h"
#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogInspector.h"
#include "ZORDialogUser.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORFrmLayout.h"
#include "ZORFrmLayoutSeam.h"
#include "ZORGraphicWindow.h"
#include "ZORKeybdEvent.h"
#include "ZORKeybdEventCodes.h"
#include "ZORKivCommonUIClosePopupNotif.h"
#include "ZORKivGridViewColumnHeaderWithoutFilterPopup.h"
#include "ZORVidLabel.h"

namespace {

using Popup = ZORKivGridViewColumnHeaderWithoutFilterPopup;

// Writes down each close notification it is sent, and marks one from an unexpected sender with
// "?".
class CloseListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(CloseListener)
 public:
  void OnClose(const char* i_event, void* i_sender, ZORNotification*, void*, int) {
    heard += std::string(i_event) + (i_sender == expectedSender ? "" : "?") + ";";
  }
  // Only compared with the sender's address and never followed, so it may outlive the popup.
  void* expectedSender = nullptr;
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(CloseListener, ZORBaseUnknown, "ZORNull")

// A layout that counts how often its current window is asked for.
class CountingLayout : public ZORFrmLayout {
  ZOR_DECLARE_CLASS(CountingLayout)
 public:
  explicit CountingLayout(ZORFrmWindow* i_window = nullptr) : ZORFrmLayout(i_window) {}
  // The base still gives the answer, so the popup behaves as with a plain layout.
  ZORFrmWindow* GetCurrentWindow() const override {
    ++asked;
    return ZORFrmLayout::GetCurrentWindow();
  }
  // Mutable because the counted method is const.
  mutable int asked = 0;
};
ZOR_IMPLEMENT_CLASS(CountingLayout, ZORFrmLayout, "ZORNull")

ZORVar<ZORFrmWindow> WindowOn(ZORViewerSupport* i_support) {
  // Builds the chain from frame window to viewer to support that the popup follows to find its
  // graphic window. A null support gives a viewer that has none.
  return ZORNew<ZORFrmWindow>(ZORNew<ZORViewer>(i_support).get());
}

// Sets up a current layout with a graphic window behind it, so that a shown popup can subscribe to
// the keyboard. Tests call Show() for the usual case, or SetWidget and SetVisibleFlag apart when
// the steps between them matter.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listener->expectedSender = popup.get();
    // Listens on the popup's own callback manager and only for the close notification, so an empty
    // heard means that none was sent.
    GetDefaultCallbackManager(popup)->AddCallback(listener.get(), &CloseListener::OnClose,
                                                  ZORKivCommonUIClosePopupNotif::ClassName());
    // Gives the content a known size; the popup box has to take over this 200 by 120.
    content->SetRequestedMinimumDimension(ZORMathPoint2Df(200.0f, 120.0f));
  }
  // The popup goes first, and the flush then destroys what it left for later. Both happen while
  // the fixture's graphic window and layout still exist.
  void TearDown() override {
    popup = nullptr;
    ZORDelayedDestruction::Flush();
  }
  void Show() {
    // SetWidget builds the popup box and the dialog window but leaves them hidden and the keyboard
    // alone; SetVisibleFlag does the rest.
    popup->SetWidget(content, nullptr, point);
    popup->SetVisibleFlag(1);
  }
  // "popup widget window" visibility, "111" when all are shown.
  std::string Shown() {
    // Needs an earlier SetWidget with a widget, since the popup box and the dialog window are null
    // until then.
    return std::to_string(popup->GetPopup()->GetVisibleFlag()) + std::to_string(content->GetVisibleFlag()) +
           std::to_string(popup->GetDialogWindow()->GetVisibleFlag());
  }

  ZORCheckLogCapture checks;
  ZORVar<ZORGraphicWindow> graphicWindow = ZORNew<ZORGraphicWindow>();
  ZORVar<CountingLayout> layout = ZORNew<CountingLayout>(WindowOn(graphicWindow).get());
  // Declared after the layout it makes current, so it is also destroyed before that layout.
  ZORScopedCurrentLayout current{layout};
  ZORVar<Popup> popup = ZORNew<Popup>();
  ZORVar<ZORVidLabel> content = ZORNew<ZORVidLabel>();
  // The half in 48.5 would be lost if the position were rounded on its way to the window.
  ZORMathPointf point{120.0f, 48.5f};
  ZORVar<CloseListener> listener = ZORNew<CloseListener>();
};

TEST_F(PopupTest, set_widget_puts_the_widget_in_a_popup_box_at_the_point) {
  // Switched off beforehand, so that the enable flag of 1 found below must come from SetWidget.
  content->SetEnableFlag(0);
  popup->SetWidget(content, nullptr, point);
  ZORVidCtlPopup* control = popup->GetPopup();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->GetName(), ZORString("PopupArrangeJunction"));
  EXPECT_EQ(control->GetFather(), popup.get());
  EXPECT_EQ(control->GetAutoHideFlag(), 1);
  EXPECT_EQ(control->GetLook(), ZORString("Popup"));
  EXPECT_EQ(control->GetCompactFlag(), 1);
  EXPECT_EQ(control->GetPresenterContent(), content.get());
  EXPECT_EQ(content->GetFather(), control);
  EXPECT_EQ(control->GetDimension(), ZORMathPoint2Df(200.0f, 120.0f));
  EXPECT_EQ(content->GetEnableFlag(), 1);
  EXPECT_EQ(popup->GetWidget(), content.get());
  ZORVidDialogWindow* window = popup->GetDialogWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetContent(), control);
  EXPECT_EQ(window->GetViewer(), nullptr);
  EXPECT_EQ(window->GetBoxProperties().dialogType, 3);
  EXPECT_EQ(window->GetBoxProperties().lifeCycle, 0);
  EXPECT_EQ(window->GetBoxProperties().dialogStyle, 0x1E0u);
  EXPECT_TRUE(window->GetConstraints().IsFloat());
  EXPECT_EQ(window->GetConstraints().GetFloatPosition(), ZORMathPoint2Df(120.0f, 48.5f));
  EXPECT_EQ(window->GetDiscretionLevel(), 0);
  // Setting a widget shows nothing and subscribes to nothing.
  EXPECT_EQ(window->GetVisibleFlag(), 0);
  EXPECT_FALSE(popup->HasKeyboardCallback());
  EXPECT_EQ(checks.Reported(), "");
}

// Without a widget no box or window is built, but showing and hiding must still work: the keyboard
// subscription doesn't depend on them.
TEST_F(PopupTest, null_widget_does_nothing) {
  popup->SetWidget(nullptr, nullptr, point);
  EXPECT_EQ(popup->GetPopup(), nullptr);
  EXPECT_EQ(popup->GetDialogWindow(), nullptr);
  popup->SetVisibleFlag(1);
  EXPECT_TRUE(popup->HasKeyboardCallback());
  popup->SetVisibleFlag(0);
  EXPECT_FALSE(popup->HasKeyboardCallback());
}

TEST_F(PopupTest, escape_pressed_hides_everything_and_ends_the_keyboard_subscription) {
  Show();
  // Showing twice must not subscribe twice, or one of the two subscriptions could be left after
  // hiding.
  popup->SetVisibleFlag(1);
  EXPECT_EQ(Shown(), "111");
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 1);
  ZORFrameUser::PressKey(*graphicWindow, ZORKeybdEventCodes::EscapeKey);
  EXPECT_EQ(Shown(), "000");
  EXPECT_FALSE(popup->HasKeyboardCallback());
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 0);
  // Escape hides the popup without a notification; only auto-hide sends one.
  EXPECT_EQ(listener->heard, "");
}

// A key event that must not close the popup, given as key code and state.
struct KeyCase {
  const char* name;
  int code;
  int state;
};
void PrintTo(const KeyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class OtherKeyTest : public PopupTest, public ::testing::WithParamInterface<KeyCase> {};

// Only Escape in the pressed state closes. The popup must also keep its subscription after another
// key, or a later Escape would not reach it.
TEST_P(OtherKeyTest, any_other_key_does_nothing) {
  Show();
  ZORFrameUser::SendKeyEvent(*graphicWindow, GetParam().code, GetParam().state);
  EXPECT_EQ(Shown(), "111");
  EXPECT_TRUE(popup->HasKeyboardCallback());
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 1);
}

// The cases change one thing at a time: Escape with another state, then other keys that are
// pressed. The last has neither a code nor a state.
INSTANTIATE_TEST_SUITE_P(
    Keys, OtherKeyTest,
    ::testing::Values(KeyCase{"letter_pressed", 'a', ZORKeybdEventCodes::Pressed},
                      KeyCase{"escape_released", ZORKeybdEventCodes::EscapeKey, ZORKeybdEventCodes::Released},
                      KeyCase{"escape_repeated", ZORKeybdEventCodes::EscapeKey, ZORKeybdEventCodes::Repeated},
                      KeyCase{"return_pressed", ZORKeybdEventCodes::ReturnKey, ZORKeybdEventCodes::Pressed},
                      KeyCase{"code_zero", 0, 0}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(PopupTest, auto_hide_hides_the_window_and_sends_one_close_notification) {
  Show();
  ASSERT_TRUE(ZORDialogUser::ClickOutside(*popup->GetPopup()));
  EXPECT_EQ(popup->GetDialogWindow()->GetVisibleFlag(), 0);
  EXPECT_EQ(popup->GetPopup()->GetVisibleFlag(), 0);
  // There is no "?" in the text, so the popup object was the sender and not the box that was
  // clicked away.
  EXPECT_EQ(listener->heard, "ZORKivCommonUIClosePopupNotif;");
  // The keyboard is left only by hiding the popup object itself.
  EXPECT_TRUE(popup->HasKeyboardCallback());
  // Hiding the object after an auto-hide ends the subscription but doesn't send the notification
  // again.
  popup->SetVisibleFlag(0);
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 0);
  EXPECT_EQ(listener->heard, "ZORKivCommonUIClosePopupNotif;");
}

TEST_F(PopupTest, each_set_widget_leaves_one_dialog_window_alive) {
  // Compared as a difference, so windows that were alive before this test don't matter.
  const int before = ZORDialogInspector::GetLiveDialogWindowCount();
  Show();
  // Weak references watch the windows without keeping them alive, which a counted reference would
  // do.
  ZORWeakRef<ZORVidDialogWindow> first = popup->GetDialogWindow();
  popup->SetWidget(content, nullptr, point);
  ZORWeakRef<ZORVidDialogWindow> second = popup->GetDialogWindow();
  ZORMathPointf elsewhere(10.0f, 20.0f);
  popup->SetWidget(content, nullptr, elsewhere);
  // The earlier windows are hidden at once, and live until the flush; the
  // last one stays shown.
  ASSERT_TRUE(first.IsAlive() && second.IsAlive());
  EXPECT_EQ(first.Get()->GetVisibleFlag(), 0);
  EXPECT_EQ(second.Get()->GetVisibleFlag(), 0);
  // The popup was shown when the widget was set again, so the new window is shown without another
  // SetVisibleFlag.
  EXPECT_EQ(popup->GetDialogWindow()->GetVisibleFlag(), 1);
  EXPECT_EQ(popup->GetDialogWindow()->GetConstraints().GetFloatPosition(), ZORMathPoint2Df(10.0f, 20.0f));
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(first.IsAlive());
  EXPECT_FALSE(second.IsAlive());
  // Three windows were made in all; the flush destroys the first two and one remains.
  EXPECT_EQ(ZORDialogInspector::GetLiveDialogWindowCount(), before + 1);
}

TEST_F(PopupTest, another_widget_replaces_the_one_shown_which_is_destroyed) {
  Show();
  ZORWeakRef<ZORVidLabel> old = content.get();
  auto replacement = ZORNew<ZORVidLabel>();
  // Gives up the test's own reference, so that the popup alone decides how long the old widget
  // lives.
  content = nullptr;
  popup->SetWidget(replacement, nullptr, point);
  EXPECT_EQ(popup->GetWidget(), replacement.get());
  EXPECT_EQ(popup->GetPopup()->GetPresenterContent(), replacement.get());
  // The old widget is detached at once but destroyed only by the flush, so code still running in
  // it can finish.
  ASSERT_TRUE(old.IsAlive());
  EXPECT_EQ(old.Get()->GetFather(), nullptr);
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(old.IsAlive());
  // The popup box is used again for the new widget and must not keep the old one as a second
  // child.
  EXPECT_EQ(popup->GetPopup()->GetChildCount(), 1);
  content = replacement;
}

TEST_F(PopupTest, hiding_without_a_subscription_does_not_look_for_the_window) {
  popup->SetWidget(content, nullptr, point);
  popup->SetVisibleFlag(0);
  // Asking for the current window is only needed to subscribe, so hiding without a subscription
  // must not ask.
  EXPECT_EQ(layout->asked, 0);
  popup->SetVisibleFlag(1);
  popup->SetVisibleFlag(1);
  // The first show asks and subscribes; the second finds the subscription in place and doesn't ask
  // again.
  EXPECT_EQ(layout->asked, 1);
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 1);
}

// A layout on which the search for the graphic window fails.
struct LookupCase {
  const char* name;
  // A function, so that the windows and viewers are made when the test runs and not during
  // registration.
  ZORVar<ZORFrmLayout> (*layout)();
};
void PrintTo(const LookupCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class FailedLookupTest : public PopupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FailedLookupTest, no_graphic_window_means_no_subscription) {
  ZORVar<ZORFrmLayout> replaced = GetParam().layout();
  // Takes the place of the fixture's layout before the popup is shown, since the search starts
  // from the current layout.
  ZORFrmLayoutSeam::SetCurrentLayout(replaced);
  Show();
  EXPECT_EQ(Shown(), "111");
  // The popup is shown all the same and only goes without the keyboard; a failed search is a
  // normal case and reports nothing.
  EXPECT_FALSE(popup->HasKeyboardCallback());
  popup->SetVisibleFlag(0);
  EXPECT_EQ(Shown(), "000");
  EXPECT_EQ(checks.Reported(), "");
}

// Each case breaks the chain one step later: no layout, no window, no viewer, no support, and last
// a support that is not a graphic window.
INSTANTIATE_TEST_SUITE_P(
    Lookups, FailedLookupTest,
    ::testing::Values(
        LookupCase{"no_layout", [] { return ZORVar<ZORFrmLayout>(); }},
        LookupCase{"no_current_window", [] { return ZORNew<ZORFrmLayout>(); }},
        LookupCase{"window_without_viewer", [] { return ZORNew<ZORFrmLayout>(ZORNew<ZORFrmWindow>().get()); }},
        LookupCase{"viewer_without_support", [] { return ZORNew<ZORFrmLayout>(WindowOn(nullptr).get()); }},
        LookupCase{"support_that_is_no_graphic_window",
                   [] { return ZORNew<ZORFrmLayout>(WindowOn(ZORNew<ZORViewerSupport>().get()).get()); }}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(PopupTest, the_subscription_leaves_the_window_it_was_added_to) {
  Show();
  auto otherWindow = ZORNew<ZORGraphicWindow>();
  // The current window changes while the popup is shown. A popup that searched again on hiding
  // would find the other window and leave its subscription on the first.
  layout->SetCurrentWindow(WindowOn(otherWindow).get());
  popup->SetVisibleFlag(0);
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 0);
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*otherWindow), 0);
  EXPECT_FALSE(popup->HasKeyboardCallback());
}

TEST_F(PopupTest, a_popup_destroyed_while_shown_leaves_no_subscription_and_its_windows_go) {
  Show();
  ZORWeakRef<ZORVidCtlPopup> control = popup->GetPopup();
  ZORWeakRef<ZORVidDialogWindow> window = popup->GetDialogWindow();
  popup = nullptr;
  // The subscription ends with the popup object itself and doesn't wait for the flush, so no key
  // can reach a popup that is gone.
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*graphicWindow), 0);
  // Until the flush the popup may still hide itself: nobody is told.
  ASSERT_TRUE(control.IsAlive());
  // The box outlives the popup until the flush and still reacts to the click, but its auto-hide
  // must no longer lead to a notification.
  EXPECT_TRUE(ZORDialogUser::ClickOutside(*control.Get()));
  ZORFrameUser::PressKey(*graphicWindow, ZORKeybdEventCodes::EscapeKey);
  EXPECT_EQ(listener->heard, "");
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(control.IsAlive());
  EXPECT_FALSE(window.IsAlive());
  // The test still holds the content, so it survives, but it must not point to the destroyed box
  // as its father.
  EXPECT_EQ(content->GetFather(), nullptr);
  EXPECT_EQ(checks.Reported(), "");
}

}  // namespace
