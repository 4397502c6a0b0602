// The frame's layout seam and the keyboard of graphic windows.
#include <gtest/gtest.h>

#include <string>

#include "ZORCallbackManager.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORFrmLayout.h"
#include "ZORFrmLayoutSeam.h"
#include "ZORGraphicWindow.h"
#include "ZORKeybdEvent.h"
#include "ZORKeybdEventCodes.h"

namespace {

// Writes each notification it hears into heard as event:code/state; so one string comparison
// checks the number of events, their order and their contents. A "?" after the event name marks a
// sender other than expectedSender.
class KeySpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(KeySpy)
 public:
  void OnKey(const char* i_event, void* i_sender, ZORNotification* i_notification, void*, int) {
    // The cast gives null for a notification of another class, which is logged as "none" instead
    // of being dereferenced.
    auto* key = ZORSysDynamicCast<ZORKeybdEvent>(i_notification);
    heard += std::string(i_event) + (i_sender == expectedSender ? "" : "?") + ":" +
             (key ? std::to_string(key->GetKeyCode()) + "/" + std::to_string(key->GetKeyState()) : "none") + ";";
  }
  void* expectedSender = nullptr;
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(KeySpy, ZORBaseUnknown, "ZORNull")

ZORGraphicWindow* CurrentGraphicWindow() {
  // Each link may be null, so the walk stops at the first gap and the caller gets null.
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZORViewer* viewer = window ? window->GetViewer() : nullptr;
  return viewer ? ZORSysDynamicCast<ZORGraphicWindow>(viewer->GetSupport()) : nullptr;
}

TEST(ZORFrmLayout, the_default_layout_leads_to_a_graphic_window) {
  // Start from the default layout, whatever an earlier test in the same process left current.
  ZORFrmLayoutSeam::ResetCurrentLayout();
  EXPECT_NE(CurrentGraphicWindow(), nullptr);
}

TEST(ZORFrmLayout, the_seam_replaces_or_removes_the_current_layout) {
  {
    // The replacement lasts as long as this object, hence the inner braces: the check after them
    // needs its destructor to have run.
    ZORScopedCurrentLayout none(nullptr);
    EXPECT_EQ(ZORFrmLayout::GetCurrentLayout(), nullptr);
  }
  EXPECT_NE(ZORFrmLayout::GetCurrentLayout(), nullptr);
  // A layout whose viewer draws off screen has no graphic window.
  auto offScreen =
      ZORNew<ZORFrmLayout>(ZORNew<ZORFrmWindow>(ZORNew<ZORViewer>(ZORNew<ZORViewerSupport>().get()).get()).get());
  {
    ZORScopedCurrentLayout replaced(offScreen);
    EXPECT_EQ(ZORFrmLayout::GetCurrentLayout(), offScreen.get());
    EXPECT_EQ(CurrentGraphicWindow(), nullptr);
  }
  EXPECT_NE(CurrentGraphicWindow(), nullptr);
}

TEST(ZORGraphicWindow, key_events_reach_the_keyboard_subscribers) {
  auto window = ZORNew<ZORGraphicWindow>();
  auto spy = ZORNew<KeySpy>();
  spy->expectedSender = window.get();
  const ZORCallback id =
      GetDefaultCallbackManager(window)->AddCallback(spy.get(), &KeySpy::OnKey, ZORGraphicWindow::KEYBD_EVENT);
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*window), 1);
  ZORFrameUser::PressKey(*window, ZORKeybdEventCodes::EscapeKey);
  ZORFrameUser::SendKeyEvent(*window, 'a', ZORKeybdEventCodes::Repeated);
  // PressKey sends two notifications, states 2 then 1, while SendKeyEvent sends one with the state
  // it was given; 97 is the character code of 'a'.
  EXPECT_EQ(spy->heard, "KEYBD_EVENT:14680064/2;KEYBD_EVENT:14680064/1;KEYBD_EVENT:97/3;");
  EXPECT_TRUE(GetDefaultCallbackManager(window)->RemoveCallback(id));
  // The count returns to 0, so removing the callback also drops the keyboard subscription.
  EXPECT_EQ(ZORFrameInspector::GetKeyboardSubscriptionCount(*window), 0);
}

}  // namespace
