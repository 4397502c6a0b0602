#include "ZORKivColumnValueKey.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "ZORICkeParm.h"

namespace {
constexpr char kSeparator = '_';
constexpr std::string_view kIconSuffix = "_Icon";

std::string IconPropertyName(std::string_view i_columnId) {
  std::string name(i_columnId);
  name.append(kIconSuffix);
  return name;
}
}  // namespace

std::string_view ZORKivColumnValueKey::Join(Buffer& io_buffer) const {
  const std::size_t length = icon.size() + 1 + text.size();
  char* key = io_buffer.characters;
  if (length > sizeof io_buffer.characters) {
    io_buffer.longKey.resize(length);
    key = io_buffer.longKey.data();
  }
  if (!icon.empty()) std::memcpy(key, icon.data(), icon.size());
  key[icon.size()] = kSeparator;
  if (!text.empty()) std::memcpy(key + icon.size() + 1, text.data(), text.size());
  return std::string_view(key, length);
}

bool ZORKivColumnValueKey::AppendValueText(const ZORSYPPropertyValue& i_value, std::string& o_text) {
  char digits[32];
  switch (i_value.kind) {
    case ZORSYPPropertyValue::Kind::Text:
      o_text.append(i_value.TextView());
      return true;
    case ZORSYPPropertyValue::Kind::Int: {
      const auto end = std::to_chars(digits, digits + sizeof digits, i_value.intValue).ptr;
      o_text.append(digits, end);
      return true;
    }
    case ZORSYPPropertyValue::Kind::Double: {
      const int length = std::snprintf(digits, sizeof digits, "%g", i_value.doubleValue);
      if (length > 0) o_text.append(digits, static_cast<std::size_t>(length));
      return true;
    }
    case ZORSYPPropertyValue::Kind::Object: {
      ZORICkeParm_var parameter(i_value.object.get());
      if (!parameter) return false;
      o_text.append(parameter->GetValueText().View());
      return true;
    }
    default:
      return false;
  }
}

ZORKivColumnValueKeyReader::ZORKivColumnValueKeyReader(std::string_view i_columnId)
    : _valueReader(i_columnId), _iconReader(IconPropertyName(i_columnId)) {}

std::optional<ZORKivColumnValueKey> ZORKivColumnValueKeyReader::Read(ZORBaseUnknown* i_element) {
  if (!_iconReader.Read(i_element, _icon) || !_valueReader.Read(i_element, _value)) return std::nullopt;
  // A text cell is viewed where it stands; other kinds are written out.
  if (_value.kind == ZORSYPPropertyValue::Kind::Text) return ZORKivColumnValueKey{_icon.TextView(), _value.TextView()};
  _text.clear();
  ZORKivColumnValueKey::AppendValueText(_value, _text);
  return ZORKivColumnValueKey{_icon.TextView(), _text};
}
