// ZORGraphicWindow: the on-screen support of a viewer, which receives the
// keyboard while the viewer has the focus. A viewer drawing off screen (a
// picture being rendered) has a plain ZORViewerSupport, which takes no input.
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

#include "ZORViewerSupport.h"

class ZORGraphicWindow : public ZORViewerSupport {
  ZOR_DECLARE_CLASS(ZORGraphicWindow)
 public:
  static constexpr const char* KEYBD_EVENT = "KEYBD_EVENT";

  ZORGraphicWindow() = default;
  ZORGraphicWindow(float i_width, float i_height, float i_mmWidth, float i_mmHeight)
      : ZORViewerSupport(i_width, i_height, i_mmWidth, i_mmHeight) {}

  void SendKeyEvent(int i_keyCode, int i_keyState);
  void PressKey(int i_keyCode);
  // The number of KEYBD_EVENT subscriptions held.
  int GetKeyboardSubscriptionCount();
};

using ZORGraphicWindow_var = ZORVar<ZORGraphicWindow>;
