/*
 * Holds the event factory and the PropertiesChanged event that introspectable objects share. Both
 * are function-local statics made on first call, so later calls give the same pointers and events
 * can be compared by address.
 */
#include "ZORISYPIntrospectable.h"

#include "ZORSYPEvent.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

ZOR_IMPLEMENT_INTERFACE(ZORISYPIntrospectable, ZORBaseUnknown, "{1F6E2B3C-8D4A-4E5F-A1B2-C3D4E5F60718}")

ZORSYPEventFactory* ZORISYPIntrospectable::GetEventFactory() {
  static ZORSYPEventFactory factory;
  return &factory;
}

ZORSYPEvent* ZORISYPIntrospectable::PropertiesChanged() {
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent(
      "PropertiesChanged", 1, ZORSYPPropertiesChangedEventArgs::MetaObject(), ZORISYPIntrospectable::MetaObject());
  return event;
}
