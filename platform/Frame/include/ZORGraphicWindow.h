// ZORGraphicWindow: the on-screen surface of a viewer, which receives the
// keyboard while the viewer has the focus.
//
// Each key event is sent to the window's callback subscribers of
// KEYBD_EVENT (GetDefaultCallbackManager(window)->AddCallback(subscriber,
// method, ZORGraphicWindow::KEYBD_EVENT)) as a ZORKeybdEvent, with the
// window as sender.
//
// User simulation: SendKeyEvent(code, state) sends one event; PressKey(code)
// is a key pressed and released (state 2, then 1). See ZORKeybdEvent.h for
// the codes (Escape is 0xE00000) and states.
#pragma once

#include "ZORSupport.h"

class ZORGraphicWindow : public ZORSupport {
  ZOR_DECLARE_CLASS(ZORGraphicWindow)
 public:
  static constexpr const char* KEYBD_EVENT = "KEYBD_EVENT";

  ZORGraphicWindow() = default;

  void SendKeyEvent(int i_keyCode, int i_keyState);
  void PressKey(int i_keyCode);
  // The number of KEYBD_EVENT subscriptions held.
  int GetKeyboardSubscriptionCount();
};

using ZORGraphicWindow_var = ZORVar<ZORGraphicWindow>;
