// ZORFrmLayout: the layout of the application frame's document windows,
// and which of them is current (the one the user works in).
//
// GetCurrentLayout is the seam of the current layout. By default it is a
// layout with one current window, whose viewer draws on a graphic window.
// SetCurrentLayout replaces it (a test's own layout), or removes it with
// null: GetCurrentLayout then gives null, as in a host without a frame;
// ResetCurrentLayout brings a new default back. ZORScopedCurrentLayout does
// either for one scope.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORFrmWindow.h"
#include "ZORVar.h"

class ZORFrmLayout : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmLayout)
 public:
  ZORFrmLayout() = default;
  explicit ZORFrmLayout(ZORFrmWindow* i_currentWindow) : _currentWindow(i_currentWindow) {}

  static ZORFrmLayout* GetCurrentLayout();
  static void SetCurrentLayout(ZORFrmLayout* i_layout);
  static void ResetCurrentLayout();
  // A layout with one window, its viewer and the viewer's graphic window.
  static ZORVar<ZORFrmLayout> CreateDefault();

  // The current window, or null when no window is open.
  virtual ZORFrmWindow* GetCurrentWindow() const { return _currentWindow.get(); }
  void SetCurrentWindow(ZORFrmWindow* i_window) { _currentWindow = i_window; }

 private:
  ZORFrmWindow_var _currentWindow;
};

using ZORFrmLayout_var = ZORVar<ZORFrmLayout>;

// Replaces (or removes, with null) the current layout for one scope.
class ZORScopedCurrentLayout {
 public:
  explicit ZORScopedCurrentLayout(ZORFrmLayout* i_layout) { ZORFrmLayout::SetCurrentLayout(i_layout); }
  ~ZORScopedCurrentLayout() { ZORFrmLayout::ResetCurrentLayout(); }
  ZORScopedCurrentLayout(const ZORScopedCurrentLayout&) = delete;
  ZORScopedCurrentLayout& operator=(const ZORScopedCurrentLayout&) = delete;
};
