/*
 * Events are named objects that the factory creates on the first request for a name and returns
 * again on later ones. Handler lists tell events apart by pointer, so one name must give one
 * object.
 */
#include "ZORSYPEvent.h"

ZOR_IMPLEMENT_CLASS(ZORSYPEvent, ZORBaseUnknown, "ZORNull")

namespace {
const char* NameOf(const ZORMetaClass* i_class) { return i_class ? i_class->GetName() : ""; }
}  // namespace

ZORSYPEvent::ZORSYPEvent(const char* i_name, int i_propagationMode, const ZORMetaClass* i_argumentClass,
                         const ZORMetaClass* i_ownerClass)
    : _name(i_name),
      _propagationMode(i_propagationMode),
      _argumentClass(NameOf(i_argumentClass)),
      _ownerClass(NameOf(i_ownerClass)) {}

ZORSYPEvent* ZORSYPEventFactory::NewEvent(const char* i_name, int i_propagationMode,
                                          const ZORMetaClass* i_argumentClass, const ZORMetaClass* i_ownerClass) {
  // The first definition of a name wins: the mode and classes passed with a repeated name are
  // ignored.
  if (ZORSYPEvent* known = Find(i_name)) return known;
  _events.push_back(ZORNew<ZORSYPEvent>(i_name, i_propagationMode, i_argumentClass, i_ownerClass));
  return _events.back().get();
}

ZORSYPEvent* ZORSYPEventFactory::Find(const char* i_name) const {
  for (const auto& event : _events)
    if (event->GetName() == i_name) return event.get();
  return nullptr;
}
