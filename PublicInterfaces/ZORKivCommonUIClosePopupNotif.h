// ZORKivCommonUIClosePopupNotif: sent by a ZORKivGridViewColumnHeaderWithoutFilterPopup
// to its callback subscribers when its popup has hidden itself.
//
// It travels under its class name: subscribers add, on the popup object,
// GetDefaultCallbackManager(popup)->AddCallback(subscriber, method,
// ZORKivCommonUIClosePopupNotif::ClassName()). It holds no data.
#pragma once

#include "ZORNotification.h"

class ZORKivCommonUIClosePopupNotif : public ZORNotification {
  ZOR_DECLARE_CLASS(ZORKivCommonUIClosePopupNotif)
 public:
  ZORKivCommonUIClosePopupNotif() : ZORNotification(0) {}
  // A copy is a new notification (its own reference count of one) with the same
  // automatic-deletion flag; assignment copies the flag and keeps the target's
  // count.
  ZORKivCommonUIClosePopupNotif(const ZORKivCommonUIClosePopupNotif& i_other) = default;
  ZORKivCommonUIClosePopupNotif& operator=(const ZORKivCommonUIClosePopupNotif& i_other) = default;
};
