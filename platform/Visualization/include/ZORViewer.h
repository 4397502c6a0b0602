// ZORViewer: a 3D viewer: its main 3D viewpoint (the camera) and its
// support (the window area it draws in: a ZORGraphicWindow of the frame on
// screen, a plain ZORViewerSupport off screen; none until one is given).
//
// GetCurrentViewer gives the current viewer, null when there is none, as in
// a process without an open 3D view. (The stand-in's seam that makes a
// viewer current: ZORViewerSeam.h.)
#pragma once

#include "ZOR3DViewpoint.h"
#include "ZORBaseUnknown.h"
#include "ZORVar.h"
#include "ZORViewerSupport.h"

class ZORViewer : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORViewer)
 public:
  ZORViewer();
  // A viewer with a default viewpoint of its own, drawing on i_support,
  // which it holds (null: no support yet).
  explicit ZORViewer(ZORViewerSupport* i_support);
  // Releases the viewpoint and the support.
  ~ZORViewer() override;

  // The current viewer, or null; the caller gets no reference of its own
  // (the current viewer is kept by weak reference).
  static ZORViewer* GetCurrentViewer();

  // Never null.
  ZOR3DViewpoint* GetMain3DViewpoint() const { return _viewpoint.get(); }
  // Null while the viewer has no support.
  ZORViewerSupport* GetSupport() const { return _support.get(); }
  // Gives the viewer another support, which it holds (null: none).
  void SetSupport(const ZORViewerSupport_var& i_support) { _support = i_support; }

 private:
  ZOR3DViewpoint_var _viewpoint;
  ZORViewerSupport_var _support;
};

using ZORViewer_var = ZORVar<ZORViewer>;
