// ZORApplicationFrame: the host application's main frame, one per process.
//
// Its services are asked for by casting it: a cast to
// ZORIVidParameterEditorFactory gives the factory of knowledge-parameter
// editors (by default one that makes ZORVidParameterEditor widgets). (The
// stand-in's seam of that factory: ZORApplicationFrameSeam.h.)
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORIVidParameterEditor.h"

class ZORApplicationFrame : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORApplicationFrame)
 public:
  ZORApplicationFrame();
  // The process's frame, made on the first call and kept until the process
  // ends; never null.
  static ZORApplicationFrame* GetFrame();

  HRESULT QueryInterface(const IID& i_iid, void** o_ppv) override;

 private:
  friend class ZORApplicationFrameSeam;
  ZORIVidParameterEditorFactory_var _editorFactory;
};
