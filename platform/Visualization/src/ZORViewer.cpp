/*
 * Gives each viewer its own viewpoint at construction and keeps one process-wide current viewer,
 * set through the seam and read back through GetCurrentViewer.
 */
#include "ZORViewer.h"

#include "ZORViewerSeam.h"
#include "ZORWeakRef.h"

ZOR_IMPLEMENT_CLASS(ZORViewer, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORViewerSupport, ZORBaseUnknown, "ZORNull")

namespace {
ZORWeakRef<ZORViewer>& Current() {
  // A weak reference: being current does not keep a viewer alive.
  static ZORWeakRef<ZORViewer> current;
  return current;
}
}  // namespace

ZORViewer::ZORViewer() : _viewpoint(ZORNew<ZOR3DViewpoint>()) {}

ZORViewer::ZORViewer(ZORViewerSupport* i_support) : _viewpoint(ZORNew<ZOR3DViewpoint>()), _support(i_support) {}

ZORViewer::~ZORViewer() = default;

ZORViewer* ZORViewer::GetCurrentViewer() { return Current().Get(); }

void ZORViewerSeam::SetCurrentViewer(ZORViewer* i_viewer) { Current() = i_viewer; }
