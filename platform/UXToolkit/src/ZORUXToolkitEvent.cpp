/*
 * Makes the three toolkit events from one factory, each on the first call of its getter and the
 * same object on later calls.
 */
#include "ZORUXToolkitEvent.h"

#include "ZORSYPEvent.h"
#include "ZORUXToolkitBundle.h"
#include "ZORUXToolkitEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORUXToolkitEventArgs, ZORSYPEventArgs, "ZORNull")

namespace {
ZORSYPEvent* NewToolkitEvent(const char* i_name) {
  return ZORUXToolkitEvent::GetEventFactory()->NewEvent(i_name, 1, ZORUXToolkitEventArgs::MetaObject(),
                                                        ZORUXToolkitBundle::MetaObject());
}
}  // namespace

ZORSYPEventFactory* ZORUXToolkitEvent::GetEventFactory() {
  // A local static is built on the first call, so an event getter finds the factory ready even
  // when called during static initialisation.
  static ZORSYPEventFactory factory;
  return &factory;
}

ZORSYPEvent* ZORUXToolkitEvent::ActionChecked() {
  static ZORSYPEvent* const event = NewToolkitEvent("ActionChecked");
  return event;
}

ZORSYPEvent* ZORUXToolkitEvent::ActionUnchecked() {
  static ZORSYPEvent* const event = NewToolkitEvent("ActionUnchecked");
  return event;
}

ZORSYPEvent* ZORUXToolkitEvent::ActionLaunched() {
  static ZORSYPEvent* const event = NewToolkitEvent("ActionLaunched");
  return event;
}
