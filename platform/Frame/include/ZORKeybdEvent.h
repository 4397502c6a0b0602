// ZORKeybdEvent: the notification of one key event of a graphic window,
// sent to the window's subscribers of ZORGraphicWindow::KEYBD_EVENT.
//
// Key codes are the window system's: a character key has the code of its
// character ('a' is 0x61); the special keys have codes from 0xE00000 on,
// Escape being 0xE00000 itself. Key states: 1 released, 2 pressed, 3
// repeated while held down. So Escape pressed is code 0xE00000 (14680064)
// in state 2. The codes are numbers: their users name them.
#pragma once

#include "ZORNotification.h"

class ZORKeybdEvent : public ZORNotification {
  ZOR_DECLARE_CLASS(ZORKeybdEvent)
 public:
  ZORKeybdEvent() = default;
  // The event of key i_keyCode in state i_keyState (codes and states above; the
  // default constructor gives 0 and 0).
  ZORKeybdEvent(int i_keyCode, int i_keyState) : _keyCode(i_keyCode), _keyState(i_keyState) {}

  // The key's code and its state, as above.
  int GetKeyCode() const { return _keyCode; }
  int GetKeyState() const { return _keyState; }

 private:
  int _keyCode = 0;
  int _keyState = 0;
};
