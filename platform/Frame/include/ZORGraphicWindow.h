// ZORGraphicWindow: the on-screen support of a viewer, which receives the
// keyboard while the viewer has the focus. A viewer drawing off screen (a
// picture being rendered) has a plain ZORViewerSupport, which takes no input.
//
// Each key event is sent to the window's callback subscribers of
// KEYBD_EVENT (GetDefaultCallbackManager(window)->AddCallback(subscriber,
// method, ZORGraphicWindow::KEYBD_EVENT)) as a ZORKeybdEvent, with the
// window as sender. See ZORKeybdEvent.h for the codes (Escape is 0xE00000)
// and states. (The user's keys: ZORFrameUser.h.)
#pragma once

#include "ZORViewerSupport.h"

class ZORGraphicWindow : public ZORViewerSupport {
  ZOR_DECLARE_CLASS(ZORGraphicWindow)
 public:
  // The callback event of the key events (above).
  static constexpr const char* KEYBD_EVENT = "KEYBD_EVENT";

  ZORGraphicWindow() = default;
  // A window of that width and height in pixels and in millimetres.
  ZORGraphicWindow(float i_width, float i_height, float i_mmWidth, float i_mmHeight)
      : ZORViewerSupport(i_width, i_height, i_mmWidth, i_mmHeight) {}

 private:
  friend class ZORFrameUser;
  friend class ZORFrameInspector;
  void _SendKeyEvent(int i_keyCode, int i_keyState);
  void _PressKey(int i_keyCode);
  int _GetKeyboardSubscriptionCount();
};

using ZORGraphicWindow_var = ZORVar<ZORGraphicWindow>;
