// The stand-in's own, not the host's: the seam of the application frame's
// parameter-editor factory (ZORApplicationFrame).
//
// SetParameterEditorFactory installs another factory, or null to play a
// host without one (the frame's cast to ZORIVidParameterEditorFactory then
// gives null); ResetParameterEditorFactory brings the default back.
// ZORScopedParameterEditorFactory does either for one scope.
#pragma once

#include "ZORApplicationFrame.h"
#include "ZORIVidParameterEditor.h"

class ZORApplicationFrameSeam {
 public:
  static void SetParameterEditorFactory(const ZORIVidParameterEditorFactory_var& i_factory) {
    ZORApplicationFrame::GetFrame()->_editorFactory = i_factory;
  }
  static void ResetParameterEditorFactory();
};

// Removes (or replaces) the frame's editor factory for one scope (tests).
class ZORScopedParameterEditorFactory {
 public:
  explicit ZORScopedParameterEditorFactory(const ZORIVidParameterEditorFactory_var& i_factory = nullptr) {
    ZORApplicationFrameSeam::SetParameterEditorFactory(i_factory);
  }
  ~ZORScopedParameterEditorFactory() { ZORApplicationFrameSeam::ResetParameterEditorFactory(); }
  ZORScopedParameterEditorFactory(const ZORScopedParameterEditorFactory&) = delete;
  ZORScopedParameterEditorFactory& operator=(const ZORScopedParameterEditorFactory&) = delete;
};
