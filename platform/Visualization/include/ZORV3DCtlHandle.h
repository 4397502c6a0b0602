// ZORV3DCtlHandle: a 3D control that the user grabs with the mouse. Its
// events, made by ZORV3DWidget's factory with ZORSYPEventArgs and
// propagation mode 1: "BeginDrag" when a drag starts, "EndDrag" when it
// ends, "Press" when the mouse button goes down on it.
//
// User simulation: PressByUser fires "Press" as the 3D view does; a drag
// belongs to the handles that move (ZORV3DCtlHandleTranslation).
#pragma once

#include "ZORV3DCtl.h"

class ZORV3DCtlHandle : public ZORV3DCtl {
  ZOR_DECLARE_CLASS(ZORV3DCtlHandle)
 public:
  ZORV3DCtlHandle() = default;
  explicit ZORV3DCtlHandle(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORV3DCtl(i_father, i_name) {}

  static ZORSYPEvent* BeginDrag();
  static ZORSYPEvent* EndDrag();
  static ZORSYPEvent* Press();

  // The user presses the mouse button on the handle: "Press" is fired;
  // false (nothing fired) when the user cannot reach the handle.
  bool PressByUser();

  ZORString GetResourceFilename(int i_level) const override;

 protected:
  // Fires an event with fresh ZORSYPEventArgs; false when the user cannot
  // reach the handle.
  bool _FireUserEvent(ZORSYPEvent* i_event);
};

using ZORV3DCtlHandle_var = ZORVar<ZORV3DCtlHandle>;
