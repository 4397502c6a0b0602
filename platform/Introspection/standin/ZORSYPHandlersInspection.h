// The stand-in's own, not the host's: a look at handler lists, for the
// stand-in's multi-object dispatch paths and for tests.
#pragma once

#include "ZORBaseUnknown.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventHandlersSupport;
class ZORSYPEventPathBuilder;
class ZORSYPIntrospectableAdapter;

class ZORSYPHandlersInspection {
 public:
  // The handlers of the event that the list holds and has not removed.
  static int CountHandlers(const ZORSYPEventHandlersSupport& i_handlers, ZORSYPEvent* i_event);
  static bool HasHandlers(const ZORSYPEventHandlersSupport& i_handlers, ZORSYPEvent* i_event) {
    return CountHandlers(i_handlers, i_event) > 0;
  }
  // The handler list of an adapter.
  static ZORSYPEventHandlersSupport& HandlersOf(ZORSYPIntrospectableAdapter& i_adapter);

  // Sets the origin when the arguments have none, builds the path,
  // dispatches along it and destroys it: 1, or 0 when no path was built.
  static int DispatchAlong(ZORSYPEventPathBuilder& i_builder, ZORBaseUnknown* i_origin, ZORSYPEventArgs* i_args);
  // The same over one handler list whose handlers see i_sender as sender.
  static int DispatchTo(ZORSYPEventHandlersSupport& i_handlers, ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
};
