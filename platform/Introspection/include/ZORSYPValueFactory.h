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
  using Factory = ZORSYPFactoryResult (*)(const ZORUnicodeString& i_attributes);
  using Serializer = HRESULT (*)(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_attributes);

  static Factory FindFactory(std::string_view i_typeName);
  static Serializer FindSerializer(std::string_view i_typeName);
};
