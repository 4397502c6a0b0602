// ZORFrmViewer: the viewer of a frame window, which shows the document on
// a support (GetSupport): a ZORGraphicWindow on screen, another support off
// screen, or none while the viewer is not realised.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORSupport.h"
#include "ZORVar.h"

class ZORFrmViewer : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmViewer)
 public:
  ZORFrmViewer() = default;
  explicit ZORFrmViewer(ZORSupport* i_support) : _support(i_support) {}

  ZORSupport* GetSupport() const { return _support.get(); }
  void SetSupport(ZORSupport* i_support) { _support = i_support; }

 private:
  ZORSupport_var _support;
};

using ZORFrmViewer_var = ZORVar<ZORFrmViewer>;
