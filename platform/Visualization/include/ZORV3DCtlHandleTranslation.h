// ZORV3DCtlHandleTranslation: a handle that the user drags across the
// view. Besides the events of ZORV3DCtlHandle it fires "Translate"
// (ZORV3DTranslationEventArgs, propagation mode 1) at every mouse move of
// a drag.
//
// User simulation: DragByUser(viewer, from, to, steps) drags the handle
// from one mouse position of the viewer's support to another in steps
// moves, as the 3D view does: "BeginDrag", then steps "Translate" events,
// the k-th with the mouse at from + (to - from) * k / steps, the viewer,
// and the translation of the mouse since the move before, measured in the
// view plane (the plane through the handle's place in the model,
// GetPositionInModel when the drag starts, normal to the direction of
// sight), then "EndDrag". It fires nothing and gives false when the user
// cannot reach the handle, without a viewer or a support, for fewer than
// one step, or when a mouse position is not finite.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORV3DCtlHandle.h"

class ZORViewer;

class ZORV3DCtlHandleTranslation : public ZORV3DCtlHandle {
  ZOR_DECLARE_CLASS(ZORV3DCtlHandleTranslation)
 public:
  ZORV3DCtlHandleTranslation() = default;
  explicit ZORV3DCtlHandleTranslation(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORV3DCtlHandle(i_father, i_name) {}

  static ZORSYPEvent* Translate();

  bool DragByUser(ZORViewer* i_viewer, const ZORMathPoint2Df& i_from, const ZORMathPoint2Df& i_to, int i_steps);

  ZORString GetResourceFilename(int i_level) const override;
};

using ZORV3DCtlHandleTranslation_var = ZORVar<ZORV3DCtlHandleTranslation>;
