#include "ZORKivColumnValueKey.h"

#include <cstdint>
#include <cstring>

#include "ZORICkeParm.h"
#include "ZORSYPBoxing.h"

namespace {
constexpr char kSeparator = '_';

// Copies a few bytes without a call: up to 16 as two (overlapping) words,
// which is what icons and cell texts mostly are.
void CopyShort(char* o_to, const char* i_from, std::size_t i_size) {
  if (i_size > 16) {
    std::memcpy(o_to, i_from, i_size);
  } else if (i_size >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, i_from, 8);
    std::memcpy(&tail, i_from + i_size - 8, 8);
    std::memcpy(o_to, &head, 8);
    std::memcpy(o_to + i_size - 8, &tail, 8);
  } else if (i_size >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, i_from, 4);
    std::memcpy(&tail, i_from + i_size - 4, 4);
    std::memcpy(o_to, &head, 4);
    std::memcpy(o_to + i_size - 4, &tail, 4);
  } else {
    for (std::size_t at = 0; at < i_size; ++at) o_to[at] = i_from[at];
  }
}
}  // namespace

std::string_view ZORKivColumnValueKey::Join(Buffer& io_buffer) const {
  const std::size_t length = icon.size() + 1 + text.size();
  char* key = io_buffer.characters;
  if (length > sizeof io_buffer.characters) {
    io_buffer.longKey.resize(length);
    key = io_buffer.longKey.data();
  }
  CopyShort(key, icon.data(), icon.size());
  key[icon.size()] = kSeparator;
  CopyShort(key + icon.size() + 1, text.data(), text.size());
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
    : _valueName(ZORKivColumnValueKey::BytesOf(i_columnId)), _iconName(_valueName + "_Icon") {}

std::optional<ZORKivColumnValueKey> ZORKivColumnValueKeyReader::Read(ZORISYPIntrospectable& i_row) {
  const ZORBaseUnknown_var icon = i_row.GetProperty(_iconName);
  if (!icon) return std::nullopt;
  const ZORBaseUnknown_var value = i_row.GetProperty(_valueName);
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
