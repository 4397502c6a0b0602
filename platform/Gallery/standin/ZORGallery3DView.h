// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGallery3DView: the area of the page where a 3D viewer draws: the
// viewer (its camera and support, whose pixel sizes are the drawing's), the
// geometry shown in it (curves of the model, such as a cable route) and the
// 3D controls placed in it, which are its children in the command tree (a
// handle made with the view as its father).
//
// Not supported: shading, picking other than the handles' drags.
#pragma once

#include <vector>

#include "ZORGeoCurve.h"
#include "ZORVidCtl.h"
#include "ZORViewer.h"

class ZORGallery3DView : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORGallery3DView)
 public:
  ZORGallery3DView() = default;
  explicit ZORGallery3DView(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  ZORViewer* GetViewer() const { return _viewer.get(); }
  void SetViewer(ZORViewer* i_viewer) { _viewer = i_viewer; }
  void AddCurve(ZORGeoCurve* i_curve) {
    if (i_curve) _curves.emplace_back(i_curve);
  }
  const std::vector<ZORGeoCurve_var>& GetCurves() const { return _curves; }

 private:
  ZORViewer_var _viewer;
  std::vector<ZORGeoCurve_var> _curves;
};

using ZORGallery3DView_var = ZORVar<ZORGallery3DView>;
