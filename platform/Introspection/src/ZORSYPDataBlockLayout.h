// ZORSYPDataBlockLayout: the declarations that data blocks made by one
// factory share, and where each block keeps each value.
//
// A property typed "int", "double" or "ZORUnicodeString" whose default is
// a box of that type is held unboxed; any other property holds its box or
// object. Values lie one after the other behind the block, each at the
// offset its declaration gives, aligned for its kind.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPNames.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

struct ZORSYPDataBlockLayout {
  enum class Kind { Int, Double, Text, Object };
  struct Property {
    std::string name;
    std::string typeName;
    int accessMode = 0;
    Kind kind = Kind::Object;
    std::size_t offset = 0;
    ZORBaseUnknown_var defaultValue;
  };

  void Add(const char* i_name, const char* i_typeName, int i_accessMode, const ZORBaseUnknown_var& i_default);
  // The slot of a property, -1 for an unknown name. Records declare a few
  // properties, compared rather than hashed; loops of reads and writes name
  // the same one again and again, or the properties in their order, so the
  // last one found is tried first, then the one after it.
  int FindSlot(std::string_view i_name) const {
    const std::size_t last = std::atomic_ref<std::size_t>(lastFound).load(std::memory_order_relaxed);
    if (last < properties.size() && ZORSYPNames::Same(properties[last].name, i_name)) return static_cast<int>(last);
    return _FindSlot(i_name, last + 1);
  }
  void ConstructValues(std::byte* o_values) const;
  void DestroyValues(std::byte* io_values) const;
  // The value as a box (an object property: the object itself).
  ZORBaseUnknown_var Read(const std::byte* i_values, int i_slot) const;
  void Drop() {
    if (--references == 0) delete this;
  }

  // An int, or a flag as 0 or 1.
  static bool UnboxInt(const ZORBaseUnknown_var& i_value, int& o_number) {
    return SUCCEEDED(ZORBoxingOfint::Unbox(i_value, o_number)) || _UnboxFlag(i_value, o_number);
  }
  // Whether an object property takes the value; a flag may become an int.
  static bool Accepts(const Property& i_property, ZORBaseUnknown_var& io_value);
  // Stores a value that differs from the one held; false when equal.
  template <class T>
  static bool Store(T& io_stored, const T& i_value) {
    if (io_stored == i_value) return false;
    io_stored = i_value;
    return true;
  }

  std::vector<Property> properties;
  std::vector<std::pair<std::string, ZORSYPEventHandler_var>> handlers;
  std::size_t valueBytes = 0;
  int references = 1;
  // The slot FindSlot found last: any slot is a good guess, so threads
  // that share the declarations may each leave theirs.
  alignas(std::atomic_ref<std::size_t>::required_alignment) mutable std::size_t lastFound = 0;

 private:
  // The slot of the name, trying i_next first.
  int _FindSlot(std::string_view i_name, std::size_t i_next) const;
  static bool _UnboxFlag(const ZORBaseUnknown_var& i_value, int& o_number);
};
