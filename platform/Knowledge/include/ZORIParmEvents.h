// ZORIParmEvents: the change notification of a knowledge parameter, asked
// of the parameter by casting its handle.
//
// While events are active (SetEventsActive(1)), every change of the
// parameter dispatches the callbacks added on the parameter's callback
// manager (GetDefaultCallbackManager of the parameter) under the name
// GetChangeNotification gives; the parameter is the sender. Events start
// inactive.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORIParmEvents : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIParmEvents)
 public:
  // Events active (non-zero) or not (0), as above; GetEventsActive answers 1 or
  // 0.
  virtual void SetEventsActive(int i_active) = 0;
  virtual int GetEventsActive() const = 0;
  // The name the change callbacks are added under ("ZORCkeParmChanged").
  virtual const char* GetChangeNotification() const = 0;
};
ZOR_DECLARE_IID(ZORIParmEvents);
using ZORIParmEvents_var = ZORVar<ZORIParmEvents>;
