// ZORApplicationFrame: the host application's main frame, one per process.
//
// Its services are asked for by casting it: a cast to
// ZORIVidParameterEditorFactory gives the factory of knowledge-parameter
// editors (by default one that makes ZORVidParameterEditor widgets).
// SetParameterEditorFactory is the seam: tests install another factory, or
// null to play a host without one (the cast then gives null);
// ResetParameterEditorFactory brings the default back.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORIVidParameterEditor.h"

class ZORApplicationFrame : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORApplicationFrame)
 public:
  ZORApplicationFrame();
  static ZORApplicationFrame* GetFrame();

  void SetParameterEditorFactory(const ZORIVidParameterEditorFactory_var& i_factory);
  void ResetParameterEditorFactory();

  HRESULT QueryInterface(const IID& i_iid, void** o_ppv) override;

 private:
  ZORIVidParameterEditorFactory_var _editorFactory;
};

// Removes (or replaces) the frame's editor factory for one scope (tests).
class ZORScopedParameterEditorFactory {
 public:
  explicit ZORScopedParameterEditorFactory(const ZORIVidParameterEditorFactory_var& i_factory = nullptr) {
    ZORApplicationFrame::GetFrame()->SetParameterEditorFactory(i_factory);
  }
  ~ZORScopedParameterEditorFactory() { ZORApplicationFrame::GetFrame()->ResetParameterEditorFactory(); }
  ZORScopedParameterEditorFactory(const ZORScopedParameterEditorFactory&) = delete;
  ZORScopedParameterEditorFactory& operator=(const ZORScopedParameterEditorFactory&) = delete;
};
