// ZORSypValueFromText: the boxed value of a property given as text in a
// style file, converted by the property's declared type name.
//
// Types: "int" and "unsigned char" (whole text one number, in range),
// "double", "bool" (true, false, 1, 0), "ZORUnicodeString", "ZORString";
// any other type whose library exports a value factory for its name
// (ZORSYPValueFactory), from the attribute string that factory reads.
// Gives E_NOTIMPL for another type name and E_INVALIDARG for a text that
// is no value of the type; o_value is then null.
#pragma once

#include <string_view>

#include "ZORVar.h"

HRESULT ZORSypValueFromText(std::string_view i_typeName, std::string_view i_text, ZORBaseUnknown_var& o_value);
