// The stand-in's own, not the host's: what a user does to the 3D handles
// with the mouse, as the 3D view would, for tests, tools and the demo. Both
// fire nothing and give false when the user cannot reach the handle.
//   PressByUser(handle)  the mouse button goes down on it: "Press";
//   DragByUser(handle, viewer, from, to, steps)  drags a translation handle
//       from one mouse position of the viewer's support to another in steps
//       moves: "BeginDrag", then steps "Translate" events, the k-th with the
//       mouse at from + (to - from) * k / steps, then "EndDrag"; false
//       without a viewer or a support, for fewer than one step, or when a
//       mouse position is not finite.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORV3DCtlHandle.h"
#include "ZORV3DCtlHandleTranslation.h"

class ZORViewer;

class ZORVisualizationUser {
 public:
  static bool PressByUser(ZORV3DCtlHandle& io_handle) { return io_handle._PressByUser(); }
  static bool DragByUser(ZORV3DCtlHandleTranslation& io_handle, ZORViewer* i_viewer, const ZORMathPoint2Df& i_from,
                         const ZORMathPoint2Df& i_to, int i_steps) {
    return io_handle._DragByUser(i_viewer, i_from, i_to, i_steps);
  }
};
