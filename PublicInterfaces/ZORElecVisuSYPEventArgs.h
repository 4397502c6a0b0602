// ZORElecVisuSYPEventArgs: the arguments of the visualisation events
// (ZORElecVisuEventEmitter): the event and the id of the element it
// concerns (an action or group of the visualisation bar, or
// "ActionSettingsChanged" for validated settings).
//
// The class keeps the meta-object queries of ZORSYPEventArgs: handlers
// declared for ZORSYPEventArgs receive these arguments, and read the
// element id after a C++ cast to this class.
#pragma once

#include "ZORSYPEventArgs.h"
#include "ZORUnicodeString.h"

class ZORElecVisuSYPEventArgs : public ZORSYPEventArgs {
 public:
  // Arguments of i_event (held by a reference) about the element i_elementId.
  ZORElecVisuSYPEventArgs(ZORSYPEvent* i_event, ZORUnicodeString i_elementId);
  // Releases the event and the origin.
  ~ZORElecVisuSYPEventArgs() override;

  // The id of the element the event concerns.
  ZORUnicodeString GetElementId() const { return _elementId; }

 private:
  ZORUnicodeString _elementId;
};
