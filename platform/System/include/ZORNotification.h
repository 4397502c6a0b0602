// ZORNotification: an object sent to the subscribers of a callback event.
#pragma once

#include "ZORBaseUnknown.h"

class ZORNotification : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORNotification)
 public:
  ZORNotification() = default;
};
