// ZORVidCreateDialog: makes a dialog window around a content widget.
//
// The box properties say what kind of window it is:
//   dialog type  0 a document window, 1 a modal box, 2 a modeless box,
//                3 a popup box (no frame of its own, floating over the
//                application, closed by its owner);
//   life cycle   0 the owner destroys the window (delayed destruction),
//                1 the window destroys itself when the user closes it;
//   dialog style bits: 0x20 no title bar, 0x40 no border, 0x80 not
//                resizable, 0x100 kept on top (0x1E0: all four, the style
//                of a popup box).
// The viewer, when given, is the one the window floats over; null for a
// window of the application.
//
// The result is a new hidden window whose one reference the caller holds,
// or null when there is no content, the dialog type is not 0 to 3 or the
// life cycle is not 0 or 1.
#pragma once

#include "ZORVar.h"

class ZORBaseUnknown;
class ZORVidDialogWindow;
class ZORVidWidget;

// The box properties (see above); all 0 at first: a document window that
// its owner destroys, with the default style.
struct ZORVidDialogBoxProperties {
  // 0 document window, 1 modal box, 2 modeless box, 3 popup box.
  int dialogType = 0;
  // 0 destroyed by the owner, 1 destroyed when the user closes it.
  int lifeCycle = 0;
  // The style bits 0x20, 0x40, 0x80 and 0x100 (see above).
  unsigned int dialogStyle = 0;
};

// A new hidden window showing i_content over i_viewer (null: a window of
// the application), or null for no content or unknown box properties.
ZORVar<ZORVidDialogWindow> ZORVidCreateDialog(ZORVidWidget* i_content, ZORBaseUnknown* i_viewer,
                                              const ZORVidDialogBoxProperties& i_properties);
