// ZORSYPValueFactory: finds the attribute-string functions of a value type
// by name in the libraries loaded in the process.
//
// A library that gives a value type of its own an attribute-string form
// exports, with unmangled names, "ZORSYP" + type name + "Factory" (text ->
// ZORSYPFactoryResult) and "ZORSYP" + type name + "Serializer" (boxed value
// -> text). Lookups give null when no loaded library exports the name.
#pragma once

#include <string_view>

#include "ZORSYPFactoryResult.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORSYPValueFactory {
 public:
  // The attribute-string functions of a value type: the factory reads a boxed
  // value from the text, the serializer writes the value's text into
  // o_attributes.
  using Factory = ZORSYPFactoryResult (*)(const ZORUnicodeString& i_attributes);
  using Serializer = HRESULT (*)(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_attributes);

  // The function exported as "ZORSYP" + i_typeName + "Factory" or "Serializer"
  // by a loaded library; null when none does or the type name is empty.
  static Factory FindFactory(std::string_view i_typeName);
  static Serializer FindSerializer(std::string_view i_typeName);
};
