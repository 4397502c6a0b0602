// ZORViewer: a 3D viewer: its main 3D viewpoint (the camera) and its
// support (the window area it draws in: a ZORGraphicWindow of the frame on
// screen, a plain ZORViewerSupport off screen; none until one is given).
//
// The current viewer is a seam: GetCurrentViewer gives the viewer that was
// made current with SetCurrentViewer (held by weak reference, so it is
// null again once that viewer is gone), null when there is none, as in a
// process without an open 3D view. ZORScopedCurrentViewer sets it for one
// scope.
#pragma once

#include "ZOR3DViewpoint.h"
#include "ZORBaseUnknown.h"
#include "ZORVar.h"
#include "ZORViewerSupport.h"

class ZORViewer : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORViewer)
 public:
  ZORViewer();
  explicit ZORViewer(ZORViewerSupport* i_support);
  ~ZORViewer() override;

  static ZORViewer* GetCurrentViewer();
  static void SetCurrentViewer(ZORViewer* i_viewer);

  // Never null.
  ZOR3DViewpoint* GetMain3DViewpoint() const { return _viewpoint.get(); }
  // Null while the viewer has no support.
  ZORViewerSupport* GetSupport() const { return _support.get(); }
  void SetSupport(const ZORViewerSupport_var& i_support) { _support = i_support; }

 private:
  ZOR3DViewpoint_var _viewpoint;
  ZORViewerSupport_var _support;
};

using ZORViewer_var = ZORVar<ZORViewer>;

class ZORScopedCurrentViewer {
 public:
  explicit ZORScopedCurrentViewer(ZORViewer* i_viewer) : _previous(ZORViewer::GetCurrentViewer()) {
    ZORViewer::SetCurrentViewer(i_viewer);
  }
  ~ZORScopedCurrentViewer() { ZORViewer::SetCurrentViewer(_previous.get()); }
  ZORScopedCurrentViewer(const ZORScopedCurrentViewer&) = delete;
  ZORScopedCurrentViewer& operator=(const ZORScopedCurrentViewer&) = delete;

 private:
  ZORViewer_var _previous;
};
