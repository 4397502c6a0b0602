// ZORFrmLayout: the layout of the application frame's document windows,
// and which of them is current (the one the user works in).
//
// GetCurrentLayout gives the current layout, null in a host without a
// frame. (The stand-in's is a layout with one current window, whose viewer
// draws on a graphic window; tests replace it: ZORFrmLayoutSeam.h.)
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORFrmWindow.h"
#include "ZORVar.h"

class ZORFrmLayout : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmLayout)
 public:
  ZORFrmLayout() = default;
  // A layout whose current window is i_currentWindow (held by a reference;
  // null: no window).
  explicit ZORFrmLayout(ZORFrmWindow* i_currentWindow) : _currentWindow(i_currentWindow) {}

  // The current layout (see above), or null; the caller gets no reference of
  // its own.
  static ZORFrmLayout* GetCurrentLayout();

  // The current window, or null when no window is open.
  virtual ZORFrmWindow* GetCurrentWindow() const { return _currentWindow.get(); }
  void SetCurrentWindow(ZORFrmWindow* i_window) { _currentWindow = i_window; }

 private:
  ZORFrmWindow_var _currentWindow;
};

using ZORFrmLayout_var = ZORVar<ZORFrmLayout>;
