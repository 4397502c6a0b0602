/*
 * Moves a filter value's icon, text and check state from one descriptor to another, and joins icon
 * and text into the string that identifies the value.
 */
#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"

#include <utility>

// The source is left with default-constructed strings, while its check state stays as it was.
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

ZORUnicodeString ZORKivGridViewColumnUniquePropValueDescriptor::GetValueKey() const {
  // Icon "a" with text "b" gives "a_b"; the underscore is added even when either part is empty.
  ZORUnicodeString key = icon;
  key.Append("_").Append(text);
  return key;
}
