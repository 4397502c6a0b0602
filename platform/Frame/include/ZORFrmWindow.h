// ZORFrmWindow: a document window of the application frame, with its
// viewer (null for a window that shows no viewer).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORFrmViewer.h"
#include "ZORVar.h"

class ZORFrmWindow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmWindow)
 public:
  ZORFrmWindow() = default;
  explicit ZORFrmWindow(ZORFrmViewer* i_viewer) : _viewer(i_viewer) {}

  ZORFrmViewer* GetViewer() const { return _viewer.get(); }
  void SetViewer(ZORFrmViewer* i_viewer) { _viewer = i_viewer; }

 private:
  ZORFrmViewer_var _viewer;
};

using ZORFrmWindow_var = ZORVar<ZORFrmWindow>;
