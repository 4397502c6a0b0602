// ZORSYPIntrospectableAdapter: the extension through which an object with
// an introspection meta class is introspectable.
//
// It reads and writes the object's properties through its meta class and
// keeps the handlers of the object's "PropertiesChanged". A component
// announces a property after storing it with ZOR_ANNOUNCE_PROPERTY, or,
// for a property announced only when its value changes, compares, stores
// and announces with ZORSYPSetAndAnnounce; a component without the adapter
// has its announcement refused with the check "Bad Introspectable
// implementation!", and nothing is sent.
#pragma once

#include <string_view>
#include <utility>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandlersSupport.h"

class ZORSYPIntrospectableAdapter : public ZORISYPIntrospectable {
  ZOR_DECLARE_CLASS(ZORSYPIntrospectableAdapter)
 public:
  ZORSYPIntrospectableAdapter() = default;

  // The adapter of an object, or null when it has none.
  static ZORSYPIntrospectableAdapter* Of(ZORBaseUnknown* i_object);
  // Announces one property of the object; reports and returns false when
  // the object has no adapter.
  static bool Announce(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file, int i_line);

  // Fires "PropertiesChanged" naming the property, with the object as origin.
  void DispatchModifyProperty(std::string_view i_name);

  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;

  // The handlers of the object's events, for dispatch paths that visit
  // several objects (a widget event climbing the command tree).
  ZORSYPEventHandlersSupport& GetHandlersSupport() { return _support; }

 private:
  ZORSYPEventHandlersSupport _support;
};

#define ZOR_ANNOUNCE_PROPERTY(object, name) ZORSYPIntrospectableAdapter::Announce(object, name, __FILE__, __LINE__)

// The setter of a property that is announced only when it changes: when
// i_value differs from io_member, stores it and announces i_name of
// i_object, and answers true; otherwise changes and sends nothing. A
// failed announcement is reported at the caller's file and line.
template <class Member, class Value>
bool ZORSYPSetAndAnnounce(ZORBaseUnknown* i_object, Member& io_member, Value&& i_value, std::string_view i_name,
                          const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE()) {
  if (io_member == i_value) return false;
  io_member = std::forward<Value>(i_value);
  ZORSYPIntrospectableAdapter::Announce(i_object, i_name, i_file, i_line);
  return true;
}
