// ZORFrmWindow: a document window of the application frame, with its
// viewer (null for a window that shows no viewer). The viewer's support is
// a ZORGraphicWindow on screen, another support off screen, or none while
// the viewer is not realised.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"
#include "ZORViewer.h"

class ZORFrmWindow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmWindow)
 public:
  ZORFrmWindow() = default;
  // A window showing i_viewer (held by a reference; null: no viewer).
  explicit ZORFrmWindow(ZORViewer* i_viewer) : _viewer(i_viewer) {}

  // The viewer, held by a reference; null when the window shows none.
  ZORViewer* GetViewer() const { return _viewer.get(); }
  void SetViewer(ZORViewer* i_viewer) { _viewer = i_viewer; }

 private:
  ZORViewer_var _viewer;
};

using ZORFrmWindow_var = ZORVar<ZORFrmWindow>;
