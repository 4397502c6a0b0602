// ZORUXToolkitRegistry: the value types that the UX toolkit's properties
// travel as: the introspection type name of a C++ type, and its box.
//
// GetSYPPropertyType gives "bool" for bool, "unsigned char" for unsigned
// char, "int" for int and "ZORUnicodeString" for ZORUnicodeString (any
// other type does not compile); BoxPropertyValue gives the box of the same
// type (ZORBoxingOfbool ...), so that a caller passes _SetProperty a type
// name and a value that agree.
#pragma once

#include <type_traits>

#include "ZORSYPBoxing.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORUXToolkitRegistry {
 public:
  // The introspection type name of T (see above); a static text.
  template <class T>
  static const char* GetSYPPropertyType() {
    if constexpr (std::is_same_v<T, bool>)
      return "bool";
    else if constexpr (std::is_same_v<T, unsigned char>)
      return "unsigned char";
    else if constexpr (std::is_same_v<T, int>)
      return "int";
    else {
      static_assert(std::is_same_v<T, ZORUnicodeString>,
                    "the toolkit's properties are bool, unsigned char, int or text");
      return "ZORUnicodeString";
    }
  }

  // A new box of the value, of the type that GetSYPPropertyType names for
  // it; the handle holds its one reference.
  static ZORBaseUnknown_var BoxPropertyValue(bool i_value) { return ZORBoxingOfbool::Box(i_value); }
  static ZORBaseUnknown_var BoxPropertyValue(unsigned char i_value) { return ZORBoxingOfunsignedchar::Box(i_value); }
  static ZORBaseUnknown_var BoxPropertyValue(int i_value) { return ZORBoxingOfint::Box(i_value); }
  static ZORBaseUnknown_var BoxPropertyValue(const ZORUnicodeString& i_value) {
    return ZORBoxingOfZORUnicodeString::Box(i_value);
  }
};
