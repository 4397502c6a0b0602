// The stand-in's own, not the host's: what tests read of the application
// frame: editors never destroyed, keyboard subscriptions left behind, and
// what a parameter editor shows.
#pragma once

#include "ZORFrmEditor.h"
#include "ZORGraphicWindow.h"
#include "ZORVidParameterEditor.h"

class ZORFrameInspector {
 public:
  // The editors (ZORFrmEditor) that exist.
  static int GetLiveEditorCount() { return ZORFrmEditor::_GetLiveCount(); }
  // The KEYBD_EVENT subscriptions that the graphic window holds.
  static int GetKeyboardSubscriptionCount(ZORGraphicWindow& i_window) {
    return i_window._GetKeyboardSubscriptionCount();
  }
  // What the editor's field shows: the pending text, else the parameter's
  // value text.
  static ZORUnicodeString GetFieldText(const ZORVidParameterEditor& i_editor) { return i_editor._GetFieldText(); }
  static bool HasUnsetMenu(const ZORVidParameterEditor& i_editor) { return i_editor._HasUnsetMenu(); }
  static bool HasMeasureMenu(const ZORVidParameterEditor& i_editor) { return i_editor._HasMeasureMenu(); }
};
