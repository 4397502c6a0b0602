// The stand-in's own, not the host's: what a user does to the immersive
// mini toolbars, for tests, tools and the demo.
//   ClickAction(toolbar, id)   clicks an element: a checkable one (a check
//                              action, a checkable group) toggles and sends
//                              ActionChecked or ActionUnchecked; a push
//                              action sends ActionLaunched;
//   LaunchAction(toolbar, id)  launches a push action (false for other
//                              elements);
// both give false and do nothing when the toolbar is not shown, the id is
// unknown, the element (or its group) is disabled, or the element is a
// group that cannot be checked. FindShownToolbar(id) finds the shown toolbar
// that holds an element, as the user finds it on screen (null when none).
#pragma once

#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUnicodeString.h"

class ZORUXToolkitUser {
 public:
  static bool ClickAction(ZORUXToolkitImmersiveMiniToolbar& io_toolbar, const ZORUnicodeString& i_elementId) {
    return io_toolbar._ClickAction(i_elementId);
  }
  static bool LaunchAction(ZORUXToolkitImmersiveMiniToolbar& io_toolbar, const ZORUnicodeString& i_elementId) {
    return io_toolbar._LaunchAction(i_elementId);
  }
  static ZORUXToolkitImmersiveMiniToolbar* FindShownToolbar(const ZORUnicodeString& i_elementId);
};
