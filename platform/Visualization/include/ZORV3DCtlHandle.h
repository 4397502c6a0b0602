// ZORV3DCtlHandle: a 3D control that the user grabs with the mouse. Its
// events, made by ZORV3DWidget's factory with ZORSYPEventArgs and
// propagation mode 1: "BeginDrag" when a drag starts, "EndDrag" when it
// ends, "Press" when the mouse button goes down on it. (The user's press
// and drag: ZORVisualizationUser.h.)
#pragma once

#include "ZORV3DCtl.h"

class ZORV3DCtlHandle : public ZORV3DCtl {
  ZOR_DECLARE_CLASS(ZORV3DCtlHandle)
 public:
  ZORV3DCtlHandle() = default;
  // A handle named i_name under i_father (null: a root).
  explicit ZORV3DCtlHandle(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORV3DCtl(i_father, i_name) {}

  // The handle events of the same names (see above): each made on first
  // use, shared by every handle.
  static ZORSYPEvent* BeginDrag();
  static ZORSYPEvent* EndDrag();
  static ZORSYPEvent* Press();

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORVisualizationUser;
  bool _PressByUser();
};

using ZORV3DCtlHandle_var = ZORVar<ZORV3DCtlHandle>;
