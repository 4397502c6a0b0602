// ZORNotification: an object sent to the subscribers of a callback event.
//
// A notification sent with DispatchCallbacks(notification, sender) travels
// under its class name: subscribers add their callback for that name
// ("ZORKivCommonUIClosePopupNotif", say). The automatic-deletion flag of
// the constructor tells whether the callback manager may keep the
// notification past the dispatch (1) or the sender releases it (0); the
// manager holds it only while it dispatches, so both behave the same here.
#pragma once

#include "ZORBaseUnknown.h"

class ZORNotification : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORNotification)
 public:
  ZORNotification() = default;
  // i_automaticDeletion: 1 (the default) or 0, see above.
  explicit ZORNotification(int i_automaticDeletion) : _automaticDeletion(i_automaticDeletion) {}

  // The flag given to the constructor (1 by default).
  int GetAutomaticDeletion() const { return _automaticDeletion; }

 private:
  int _automaticDeletion = 1;
};
