// The stand-in's own, not the host's: helpers with which the stand-in's
// components and tests find an object's introspection adapter and announce
// its properties.
#pragma once

#include <string_view>
#include <utility>

#include "ZORBaseUnknown.h"

class ZORSYPIntrospectableAdapter;

// The adapter of an object, or null when it has none.
ZORSYPIntrospectableAdapter* ZORSYPAdapterOf(ZORBaseUnknown* i_object);

// Announces one property of the object; reports "Bad Introspectable
// implementation!" at the caller's file and line and returns false when
// the object has no adapter.
bool ZORSYPAnnounce(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file, int i_line);

#define ZOR_ANNOUNCE_PROPERTY(object, name) ZORSYPAnnounce(object, name, __FILE__, __LINE__)

// The setter of a property that is announced only when it changes: when
// i_value differs from io_member, stores it and announces i_name of
// i_object, and answers true; otherwise changes and sends nothing.
template <class Member, class Value>
bool ZORSYPSetAndAnnounce(ZORBaseUnknown* i_object, Member& io_member, Value&& i_value, std::string_view i_name,
                          const char* i_file = __builtin_FILE(), int i_line = __builtin_LINE()) {
  if (io_member == i_value) return false;
  io_member = std::forward<Value>(i_value);
  ZORSYPAnnounce(i_object, i_name, i_file, i_line);
  return true;
}
