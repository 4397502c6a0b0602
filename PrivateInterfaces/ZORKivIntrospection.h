// ZORKivIntrospection: how the library's components announce their
// properties, make their events and offer their handlers, on the host's
// introspection platform alone.
//
// A setter stores its value and then announces the property through the
// component's own ZORSYPIntrospectableAdapter (asked for as
// ZORISYPIntrospectable); a component whose introspectable implementation
// is no such adapter reports "Bad Introspectable implementation!" at the
// setter's file and line, and nothing is sent. Events are made once by
// their static accessors from the class's event factory; a missing factory
// reports "pEventFactory" and gives no event.
//
// Not exported: a private header of the library.
#pragma once

#include <string_view>
#include <utility>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"

class ZORMetaClass;
class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventFactory;
class ZORSYPEventHandlersSupport;

class ZORKivIntrospection {
 public:
  // Announces one property of the object; false when it has no adapter.
  static bool AnnounceProperty(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file = __builtin_FILE(),
                               int i_line = __builtin_LINE());

  // The setter of a property announced only when it changes: stores and
  // announces when the value differs, and answers whether it did.
  template <class Member, class Value>
  static bool SetAndAnnounce(ZORBaseUnknown* i_object, Member& io_member, Value&& i_value, std::string_view i_name,
                             const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE()) {
    if (io_member == i_value) return false;
    io_member = std::forward<Value>(i_value);
    AnnounceProperty(i_object, i_name, i_file, i_line);
    return true;
  }

  // The event of that name from the factory, or null (reported as
  // "pEventFactory") when the factory is missing.
  static ZORSYPEvent* NewEvent(ZORSYPEventFactory* i_pEventFactory, const char* i_name, int i_propagationMode,
                               const ZORMetaClass* i_argumentClass, const ZORMetaClass* i_ownerClass,
                               const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE());

  // Dispatches the arguments over one handler list, with i_origin as origin
  // when the arguments have none: 1, or 0 (reported as "pPath") when no
  // path could be built.
  static int DispatchOver(ZORSYPEventHandlersSupport* i_handlers, ZORBaseUnknown* i_origin, ZORSYPEventArgs* i_args,
                          const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE());

  // The handler factory of one member function (sender, arguments), for
  // SetEventHandlers of a meta-class builder.
  template <auto Method>
  static ZORSYPEventHandler_var HandlerFactory(ZORBaseUnknown* i_target) {
    using Class = typename MethodClass<decltype(Method)>::Type;
    Class* object = ZORSysDynamicCast<Class>(i_target);
    return object ? ZORSYPEventHandler::Create(object, Method) : nullptr;
  }

 private:
  template <class Method>
  struct MethodClass;
  template <class C, class A>
  struct MethodClass<void (C::*)(ZORBaseUnknown*, A*)> {
    using Type = C;
  };
};
