// The stand-in's own, not the host's: the seam of the current layout
// (ZORFrmLayout::GetCurrentLayout).
//
// By default the current layout is a layout with one current window, whose
// viewer draws on a graphic window. SetCurrentLayout replaces it (a test's
// own layout), or removes it with null: GetCurrentLayout then gives null, as
// in a host without a frame; ResetCurrentLayout brings a new default back.
// ZORScopedCurrentLayout does either for one scope.
#pragma once

#include "ZORFrmLayout.h"
#include "ZORVar.h"

class ZORFrmLayoutSeam {
 public:
  static void SetCurrentLayout(ZORFrmLayout* i_layout);
  static void ResetCurrentLayout();
  // A layout with one window, its viewer and the viewer's graphic window.
  static ZORVar<ZORFrmLayout> CreateDefault();
};

// Replaces (or removes, with null) the current layout for one scope.
class ZORScopedCurrentLayout {
 public:
  explicit ZORScopedCurrentLayout(ZORFrmLayout* i_layout) { ZORFrmLayoutSeam::SetCurrentLayout(i_layout); }
  ~ZORScopedCurrentLayout() { ZORFrmLayoutSeam::ResetCurrentLayout(); }
  ZORScopedCurrentLayout(const ZORScopedCurrentLayout&) = delete;
  ZORScopedCurrentLayout& operator=(const ZORScopedCurrentLayout&) = delete;
};
