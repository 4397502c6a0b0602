#include "ZORKivColumnValueKey.h"

#include <cstring>

#include "ZORICkeParm.h"
#include "ZORSYPBoxing.h"

namespace {
constexpr char kSeparator = '_';
}  // namespace

std::string_view ZORKivColumnValueKey::Join(Buffer& io_buffer) const {
  const std::size_t length = icon.size() + 1 + text.size();
  char* key = io_buffer.characters;
  if (length > sizeof io_buffer.characters) {
    io_buffer.longKey.resize(length);
    key = io_buffer.longKey.data();
  }
  // Keys are short: a loop beats a call to copy a few bytes.
  char* at = key;
  for (char c : icon) *at++ = c;
  *at++ = kSeparator;
  for (char c : text) *at++ = c;
  return std::string_view(key, length);
}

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
  o_text = ZORUnicodeString();
  ZORICkeParm_var parameter(i_value.get());
  if (!parameter) return false;
  o_text = parameter->GetValueText();
  return true;
}

ZORKivColumnValueKeyReader::ZORKivColumnValueKeyReader(const ZORUnicodeString& i_columnId)
    : _valueName(i_columnId.ConvertToChar()), _iconName((i_columnId + "_Icon").ConvertToChar()) {}

std::optional<ZORKivColumnValueKey> ZORKivColumnValueKeyReader::Read(ZORISYPIntrospectable& i_row) {
  const ZORBaseUnknown_var icon = i_row.GetProperty(_iconName.CastToCharPtr());
  if (!icon) return std::nullopt;
  const ZORBaseUnknown_var value = i_row.GetProperty(_valueName.CastToCharPtr());
  if (!value) return std::nullopt;
  if (FAILED(ZORBoxingOfZORUnicodeString::Unbox(icon, _icon))) _icon = ZORUnicodeString();
  if (SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(value, _text))) return ZORKivColumnValueKey::Of(_icon, _text);
  int number = 0;
  if (SUCCEEDED(ZORBoxingOfint::Unbox(value, number)) && number >= 0 && number < kKnownNumbers)
    return ZORKivColumnValueKey::Of(_icon, _NumberText(number));
  ValueText(value, _text);
  return ZORKivColumnValueKey::Of(_icon, _text);
}

const ZORUnicodeString& ZORKivColumnValueKeyReader::_NumberText(int i_number) {
  if (_numberTexts.empty()) _numberTexts.resize(kKnownNumbers);
  ZORUnicodeString& text = _numberTexts[static_cast<std::size_t>(i_number)];
  if (text.IsEmpty()) text.BuildFromNum(i_number, "%d");
  return text;
}
