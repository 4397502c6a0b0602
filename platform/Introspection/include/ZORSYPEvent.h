// ZORSYPEvent: one kind of event (its name, how it propagates, the class of
// its arguments and the class that owns it), and ZORSYPEventFactory, which
// makes and keeps the events of one class.
//
// A class's static event accessor asks its factory once and keeps the
// event; the factory holds its events for as long as the program runs.
// Propagation mode 1 delivers to the origin only; mode 2 also bubbles up
// the command tree of a widget origin.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMetaClass.h"
#include "ZORString.h"
#include "ZORVar.h"

class ZORSYPEvent : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPEvent)
 public:
  ZORSYPEvent() = default;
  // An event of that name and propagation mode (1 or 2, above); the two classes
  // are kept by name, a null class as an empty name.
  ZORSYPEvent(const char* i_name, int i_propagationMode, const ZORMetaClass* i_argumentClass,
              const ZORMetaClass* i_ownerClass);

  // The name and the propagation mode given at construction.
  const ZORString& GetName() const { return _name; }
  int GetPropagationMode() const { return _propagationMode; }
  // The names of the argument and owner classes; empty when not given.
  const ZORString& GetArgumentClass() const { return _argumentClass; }
  const ZORString& GetOwnerClass() const { return _ownerClass; }

 private:
  ZORString _name;
  int _propagationMode = 1;
  ZORString _argumentClass;
  ZORString _ownerClass;
};

// Makes the events of one class, each name once, and holds them for as long as
// the factory lives.
class ZORSYPEventFactory {
 public:
  ZORSYPEventFactory() = default;
  ZORSYPEventFactory(const ZORSYPEventFactory&) = delete;
  ZORSYPEventFactory& operator=(const ZORSYPEventFactory&) = delete;

  // Makes the event, or gives the one already made under that name.
  ZORSYPEvent* NewEvent(const char* i_name, int i_propagationMode, const ZORMetaClass* i_argumentClass,
                        const ZORMetaClass* i_ownerClass);
  // The event made under that name, or null.
  ZORSYPEvent* Find(const char* i_name) const;

 private:
  std::vector<ZORVar<ZORSYPEvent>> _events;
};
