// The stand-in's own, not the host's: what tests read of the dialog
// toolkit's windows, so that a window never destroyed shows.
#pragma once

#include <vector>

#include "ZORVidDialogWindow.h"
#include "ZORVidFraWindow.h"

class ZORDialogInspector {
 public:
  // The dialog windows (ZORVidCreateDialog) that exist.
  static int GetLiveDialogWindowCount() { return ZORVidDialogWindow::_GetLiveCount(); }
  // The frame windows that exist, in the order they were made.
  static std::vector<ZORVidFraWindow*> GetLiveWindows() { return ZORVidFraWindow::_GetLiveWindows(); }
};
