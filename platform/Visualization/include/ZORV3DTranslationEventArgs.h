// ZORV3DTranslationEventArgs: the arguments of one move of a drag: the
// translation in the view plane since the move before, the mouse position
// on the viewer's support (pixels from its top-left corner, y down) and
// the viewer, held for as long as the arguments live.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORMathVector.h"
#include "ZORSYPEventArgs.h"
#include "ZORVar.h"

class ZORViewer;

class ZORV3DTranslationEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORV3DTranslationEventArgs)
 public:
  // The arguments of i_event (null: none yet) for one move; the viewer is
  // held (null: none).
  explicit ZORV3DTranslationEventArgs(ZORSYPEvent* i_event = nullptr, const ZORMathVector& i_translation = {},
                                      const ZORMathPoint2Df& i_mouse = {}, ZORViewer* i_viewer = nullptr);
  // Releases the viewer.
  ~ZORV3DTranslationEventArgs() override;

  // The translation (a vector of the model, in the view plane), the mouse
  // position and the viewer, as given.
  const ZORMathVector& GetTranslation() const { return _translation; }
  const ZORMathPoint2Df& GetMousePosition() const { return _mouse; }
  ZORViewer* GetViewer() const;

 private:
  ZORMathVector _translation;
  ZORMathPoint2Df _mouse;
  ZORBaseUnknown_var _viewer;
};
