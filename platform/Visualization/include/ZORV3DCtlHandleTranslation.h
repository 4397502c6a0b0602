// ZORV3DCtlHandleTranslation: a handle that the user drags across the
// view. Besides the events of ZORV3DCtlHandle it fires "Translate"
// (ZORV3DTranslationEventArgs, propagation mode 1) at every mouse move of
// a drag, with the mouse position, the viewer, and the translation of the
// mouse since the move before, measured in the view plane (the plane
// through the handle's place in the model, GetPositionInModel when the
// drag starts, normal to the direction of sight). (The user's drag:
// ZORVisualizationUser.h.)
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORV3DCtlHandle.h"

class ZORViewer;

class ZORV3DCtlHandleTranslation : public ZORV3DCtlHandle {
  ZOR_DECLARE_CLASS(ZORV3DCtlHandleTranslation)
 public:
  ZORV3DCtlHandleTranslation() = default;
  // A handle named i_name under i_father (null: a root).
  explicit ZORV3DCtlHandleTranslation(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORV3DCtlHandle(i_father, i_name) {}

  // "Translate" (see above): made on first use, shared by every
  // translation handle.
  static ZORSYPEvent* Translate();

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORVisualizationUser;
  bool _DragByUser(ZORViewer* i_viewer, const ZORMathPoint2Df& i_from, const ZORMathPoint2Df& i_to, int i_steps);
};

using ZORV3DCtlHandleTranslation_var = ZORVar<ZORV3DCtlHandleTranslation>;
