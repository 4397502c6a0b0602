// ZORUXToolkitEventArgs: the arguments of a toolkit event: the event and
// the id of the element (action or group) that it concerns.
#pragma once

#include "ZORSYPEventArgs.h"
#include "ZORUnicodeString.h"

class ZORUXToolkitEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORUXToolkitEventArgs)
 public:
  ZORUXToolkitEventArgs() = default;
  ZORUXToolkitEventArgs(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId)
      : ZORSYPEventArgs(i_event), _elementId(i_elementId) {}

  const ZORUnicodeString& GetElementId() const { return _elementId; }

 private:
  ZORUnicodeString _elementId;
};
