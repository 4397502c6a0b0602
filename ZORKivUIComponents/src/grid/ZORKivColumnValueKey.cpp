/*
 * Gives boxed cell values their text by trying one kind after another, string first, and keeps the
 * texts of small ints for reuse.
 */
#include "ZORKivColumnValueKey.h"

#include "ZORICkeParm.h"
#include "ZORSYPBoxing.h"

bool ZORKivColumnValueKeyReader::ValueText(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_text) {
  if (SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(i_value, o_text))) return true;
  int number = 0;
  if (SUCCEEDED(ZORBoxingOfint::Unbox(i_value, number))) {
    o_text.BuildFromNum(number, "%d");
    return true;
  }
  double real = 0.0;
  if (SUCCEEDED(ZORBoxingOfdouble::Unbox(i_value, real))) {
    o_text.BuildFromNum(real, "%g");
    return true;
  }
  // Emptied before the last attempt, so a false return leaves no old text behind.
  o_text = ZORUnicodeString();
  ZORICkeParm_var parameter(i_value.get());
  if (!parameter) return false;
  o_text = parameter->GetValueText();
  return true;
}

// _iconName is built from _valueName, which must therefore stay declared before it.
ZORKivColumnValueKeyReader::ZORKivColumnValueKeyReader(const ZORUnicodeString& i_columnId)
    : _valueName(ZORKivColumnValueKey::BytesOf(i_columnId)), _iconName(_valueName + "_Icon") {}

int ZORKivColumnValueKeyReader::_OtherText(const ZORBaseUnknown_var& i_value) {
  int number = 0;
  // 42 is formatted once and returned as its own index; 256 or -1 goes into _text instead.
  if (SUCCEEDED(ZORBoxingOfint::Unbox(i_value, number)) && number >= 0 && number < kKnownNumbers) {
    if (_numberTexts.empty()) _numberTexts.resize(kKnownNumbers);
    ZORUnicodeString& text = _numberTexts[static_cast<std::size_t>(number)];
    if (text.IsEmpty()) text.BuildFromNum(number, "%d");
    return number;
  }
  ValueText(i_value, _text);
  return -1;
}
