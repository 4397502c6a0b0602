#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"

#include <utility>

ZORKivGridViewColumnUniquePropValueDescriptor::ZORKivGridViewColumnUniquePropValueDescriptor(
    ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept
    : columnId(std::exchange(io_other.columnId, ZORUnicodeString())),
      icon(std::exchange(io_other.icon, ZORUnicodeString())),
      text(std::exchange(io_other.text, ZORUnicodeString())),
      checkState(io_other.checkState) {}

ZORKivGridViewColumnUniquePropValueDescriptor& ZORKivGridViewColumnUniquePropValueDescriptor::operator=(
    ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept {
  // An exchange: the source ends with this descriptor's former strings.
  std::swap(columnId, io_other.columnId);
  std::swap(icon, io_other.icon);
  std::swap(text, io_other.text);
  checkState = io_other.checkState;
  return *this;
}

void ZORKivGridViewColumnUniquePropValueDescriptor::BuildValueKey(std::string_view i_icon, std::string_view i_text,
                                                                  std::string& o_key) {
  o_key.assign(i_icon);
  o_key.push_back('_');
  o_key.append(i_text);
}

ZORUnicodeString ZORKivGridViewColumnUniquePropValueDescriptor::GetValueKey() const {
  std::string key;
  BuildValueKey(icon.View(), text.View(), key);
  return ZORUnicodeString(std::move(key));
}
