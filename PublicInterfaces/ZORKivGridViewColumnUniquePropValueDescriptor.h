// ZORKivGridViewColumnUniquePropValueDescriptor: one distinct value of one
// grid column, as the column filter popup lists it and the sort/filter
// proxy applies it.
//
// A value is known by its key, the icon then "_" then the text (Red.png_12,
// or _A without icon); two values with equal keys are one value. A new
// descriptor is checked (checkState 1) with empty strings. Copying copies
// all four fields; moving from a descriptor takes its strings (construction
// leaves the source's strings empty, assignment gives it the target's
// former strings) and copies checkState, which the source keeps.
#pragma once

#include "ZORSYPDynArray.h"
#include "ZORUnicodeString.h"

struct ZORKivGridViewColumnUniquePropValueDescriptor {
  ZORKivGridViewColumnUniquePropValueDescriptor() = default;
  // A value of column i_columnId with that icon and text, checked unless
  // i_checkState says otherwise.
  ZORKivGridViewColumnUniquePropValueDescriptor(const ZORUnicodeString& i_columnId, const ZORUnicodeString& i_icon,
                                                const ZORUnicodeString& i_text, int i_checkState = 1)
      : columnId(i_columnId), icon(i_icon), text(i_text), checkState(i_checkState) {}
  // A copy has all four fields of the original.
  ZORKivGridViewColumnUniquePropValueDescriptor(const ZORKivGridViewColumnUniquePropValueDescriptor&) = default;
  // Copies all four fields.
  ZORKivGridViewColumnUniquePropValueDescriptor& operator=(const ZORKivGridViewColumnUniquePropValueDescriptor&) =
      default;
  // Takes the source's strings, leaving its own empty, and copies its
  // checkState.
  ZORKivGridViewColumnUniquePropValueDescriptor(ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept;
  // Exchanges the strings with the source, which ends with this descriptor's
  // former ones, and copies its checkState.
  ZORKivGridViewColumnUniquePropValueDescriptor& operator=(
      ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept;
  // Releases the three strings.
  ~ZORKivGridViewColumnUniquePropValueDescriptor() = default;

  // The value key: icon + "_" + text.
  ZORUnicodeString GetValueKey() const;

  ZORUnicodeString columnId;  // the column's id, as the proxy was asked for
  ZORUnicodeString icon;      // the icon's name (Red.png); empty: no icon
  ZORUnicodeString text;      // the value as the column shows it
  int checkState = 1;         // 1 (or more) checked: rows of this value stay; 0 filtered out
};

using ZORKivGridViewColumnUniquePropValueDescriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;
