// The stand-in's own, not the host's: what a user does to the application
// frame's widgets, for tests, tools and the demo. Each act gives false (and
// does nothing) when the user cannot reach the widget.
//   Type(editor, text)   puts the text in a parameter editor's field
//                        (pending; false without a parameter);
//   PressReturn(editor)  confirms the pending text through the parameter's
//                        Valuate (false for a refused text);
//   Spin(editor, n)      n presses of the up (positive) or down (negative)
//                        spin button: the value plus n steps of the range
//                        holder, refused like a typed value out of range;
//   ChooseUnset(editor)  the "unset" item of the menu (false without it);
//   SendKeyEvent(window, code, state)  one key event to the graphic window's
//                        subscribers;
//   PressKey(window, code)  a key pressed and released (state 2, then 1; see
//                        ZORKeybdEventCodes.h for the names).
#pragma once

#include "ZORGraphicWindow.h"
#include "ZORVidParameterEditor.h"

class ZORFrameUser {
 public:
  static bool Type(ZORVidParameterEditor& io_editor, const ZORUnicodeString& i_text) { return io_editor._Type(i_text); }
  static bool PressReturn(ZORVidParameterEditor& io_editor) { return io_editor._PressReturn(); }
  static bool Spin(ZORVidParameterEditor& io_editor, int i_clicks) { return io_editor._Spin(i_clicks); }
  static bool ChooseUnset(ZORVidParameterEditor& io_editor) { return io_editor._ChooseUnset(); }
  static void SendKeyEvent(ZORGraphicWindow& io_window, int i_keyCode, int i_keyState) {
    io_window._SendKeyEvent(i_keyCode, i_keyState);
  }
  static void PressKey(ZORGraphicWindow& io_window, int i_keyCode) { io_window._PressKey(i_keyCode); }
};
