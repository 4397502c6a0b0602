// The stand-in's own, not the host's: the seam of the current viewer
// (ZORViewer::GetCurrentViewer).
//
// SetCurrentViewer makes a viewer current (held by weak reference, so it is
// null again once that viewer is gone), or none with null.
// ZORScopedCurrentViewer sets it for one scope and gives the previous one
// back.
#pragma once

#include "ZORViewer.h"

class ZORViewerSeam {
 public:
  static void SetCurrentViewer(ZORViewer* i_viewer);
};

class ZORScopedCurrentViewer {
 public:
  explicit ZORScopedCurrentViewer(ZORViewer* i_viewer) : _previous(ZORViewer::GetCurrentViewer()) {
    ZORViewerSeam::SetCurrentViewer(i_viewer);
  }
  ~ZORScopedCurrentViewer() { ZORViewerSeam::SetCurrentViewer(_previous.get()); }
  ZORScopedCurrentViewer(const ZORScopedCurrentViewer&) = delete;
  ZORScopedCurrentViewer& operator=(const ZORScopedCurrentViewer&) = delete;

 private:
  ZORViewer_var _previous;
};
