// ZORUXToolkitEventArgs: the arguments of a toolkit event: the event and
// the id of the element (action or group) that it concerns.
#pragma once

#include "ZORSYPEventArgs.h"
#include "ZORUnicodeString.h"

class ZORUXToolkitEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORUXToolkitEventArgs)
 public:
  ZORUXToolkitEventArgs() = default;
  // The arguments of i_event about the element i_elementId.
  ZORUXToolkitEventArgs(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId)
      : ZORSYPEventArgs(i_event), _elementId(i_elementId) {}

  // The id of the element the event concerns, as given (empty when made
  // without one).
  const ZORUnicodeString& GetElementId() const { return _elementId; }

 private:
  ZORUnicodeString _elementId;
};
