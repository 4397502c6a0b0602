/*
 * Picks a conversion by the declared type name, parses the text and boxes the result. Names not
 * handled here go to a value factory registered for the type, and E_NOTIMPL is left for those
 * without one.
 */
#include "ZORSypValueFromText.h"

#include <limits>

#include "ZORSYPBoxing.h"
#include "ZORSYPValueFactory.h"

namespace {
// Parses as int first and then checks the bounds, both inclusive. o_value is written only on
// success.
HRESULT IntFromText(std::string_view i_text, int i_min, int i_max, int& o_value) {
  int value = 0;
  if (!ZORUnicodeString(i_text).ConvertToNum(&value) || value < i_min || value > i_max) return E_INVALIDARG;
  o_value = value;
  return S_OK;
}

HRESULT BoolFromText(std::string_view i_text, bool& o_value) {
  // Surrounding blanks are dropped, so " true " is accepted.
  const ZORUnicodeString text = ZORUnicodeString(i_text).Strip();
  if (text == ZORUnicodeString("true") || text == ZORUnicodeString("1"))
    o_value = true;
  else if (text == ZORUnicodeString("false") || text == ZORUnicodeString("0"))
    o_value = false;
  else
    return E_INVALIDARG;
  return S_OK;
}
}  // namespace

HRESULT ZORSypValueFromText(std::string_view i_typeName, std::string_view i_text, ZORBaseUnknown_var& o_value) {
  // Cleared before anything else, so each failing path leaves null.
  o_value = nullptr;
  if (i_typeName == "ZORUnicodeString") {
    // Text types take the text as it stands and cannot fail here; an empty text is a value too.
    o_value = ZORBoxingOfZORUnicodeString::Box(ZORUnicodeString(i_text));
    return S_OK;
  }
  if (i_typeName == "ZORString") {
    o_value = ZORBoxingOfZORString::Box(ZORString(i_text));
    return S_OK;
  }
  int number = 0;
  if (i_typeName == "int") {
    const HRESULT hr = IntFromText(i_text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number);
    if (SUCCEEDED(hr)) o_value = ZORBoxingOfint::Box(number);
    return hr;
  }
  if (i_typeName == "unsigned char") {
    // The range check comes before the cast: "256" is refused, where the cast alone would wrap it
    // to 0.
    const HRESULT hr = IntFromText(i_text, 0, 255, number);
    if (SUCCEEDED(hr)) o_value = ZORBoxingOfunsignedchar::Box(static_cast<unsigned char>(number));
    return hr;
  }
  if (i_typeName == "double") {
    double value = 0.0;
    if (!ZORUnicodeString(i_text).ConvertToNum(&value)) return E_INVALIDARG;
    o_value = ZORBoxingOfdouble::Box(value);
    return S_OK;
  }
  if (i_typeName == "bool") {
    bool flag = false;
    const HRESULT hr = BoolFromText(i_text, flag);
    if (SUCCEEDED(hr)) o_value = ZORBoxingOfbool::Box(flag);
    return hr;
  }
  // A value type of another library reads its own attribute string, through
  // the factory that the library exports under the type's name.
  if (ZORSYPValueFactory::Factory factory = ZORSYPValueFactory::FindFactory(i_typeName)) {
    const ZORSYPFactoryResult result = factory(ZORUnicodeString(i_text));
    if (!result.IsSuccess()) return E_INVALIDARG;
    o_value = result.GetValue();
    return S_OK;
  }
  return E_NOTIMPL;
}
