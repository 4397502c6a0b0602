// ZORSYPEventArgs: the arguments of one dispatch of an event.
//
// They name the event, the origin (the object the event is about, set by
// the dispatch when the sender did not set it) and whether a handler has
// consumed the event, which stops its propagation.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORSYPEvent;

class ZORSYPEventArgs : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPEventArgs)
 public:
  explicit ZORSYPEventArgs(ZORSYPEvent* i_event = nullptr);  // arguments of i_event, held by a reference
  ~ZORSYPEventArgs() override;

  // The event dispatched, and the origin: the object the event is about (null
  // until the sender or the dispatch sets it). The arguments hold a reference
  // to each.
  ZORSYPEvent* GetEvent() const;
  void SetEvent(ZORSYPEvent* i_event);
  ZORBaseUnknown* GetOrigin() const { return _origin.get(); }
  void SetOrigin(ZORBaseUnknown* i_origin) { _origin = i_origin; }
  // Consume marks the event handled, so that the dispatch calls no handler
  // after the current one; IsConsumed says whether a handler has done so.
  void Consume() { _consumed = true; }
  bool IsConsumed() const { return _consumed; }
  // Makes arguments that nobody else holds ready for another dispatch of
  // the same event: no origin, not consumed.
  void ResetForReuse() {
    _origin = nullptr;
    _consumed = false;
  }

 private:
  ZORBaseUnknown_var _event;
  ZORBaseUnknown_var _origin;
  bool _consumed = false;
};
