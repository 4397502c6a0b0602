// ZORKivCommonUIHeaderRightClickNotification: sent by a
// ZORKivGridViewColumnHeaderWithoutFilter to its callback subscribers when
// its header is clicked ("HeaderClicked", which the header's template
// connects to the right button).
//
// It travels under its class name: subscribers add, on the header,
// GetDefaultCallbackManager(header)->AddCallback(subscriber, method,
// ZORKivCommonUIHeaderRightClickNotification::ClassName()). It holds no data.
#pragma once

#include "ZORNotification.h"

class ZORKivCommonUIHeaderRightClickNotification : public ZORNotification {
  ZOR_DECLARE_CLASS(ZORKivCommonUIHeaderRightClickNotification)
 public:
  ZORKivCommonUIHeaderRightClickNotification() : ZORNotification(0) {}
  // A copy is a new notification (its own reference count of one) with the same
  // automatic-deletion flag.
  ZORKivCommonUIHeaderRightClickNotification(const ZORKivCommonUIHeaderRightClickNotification& i_other) = default;
  // Copies the automatic-deletion flag; the target keeps its own count.
  ZORKivCommonUIHeaderRightClickNotification& operator=(const ZORKivCommonUIHeaderRightClickNotification& i_other) =
      default;
};
