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
  ZORKivGridViewColumnUniquePropValueDescriptor(const ZORUnicodeString& i_columnId, const ZORUnicodeString& i_icon,
                                                const ZORUnicodeString& i_text, int i_checkState = 1)
      : columnId(i_columnId), icon(i_icon), text(i_text), checkState(i_checkState) {}
  ZORKivGridViewColumnUniquePropValueDescriptor(const ZORKivGridViewColumnUniquePropValueDescriptor&) = default;
  ZORKivGridViewColumnUniquePropValueDescriptor& operator=(const ZORKivGridViewColumnUniquePropValueDescriptor&) =
      default;
  ZORKivGridViewColumnUniquePropValueDescriptor(ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept;
  ZORKivGridViewColumnUniquePropValueDescriptor& operator=(
      ZORKivGridViewColumnUniquePropValueDescriptor&& io_other) noexcept;
  ~ZORKivGridViewColumnUniquePropValueDescriptor() = default;

  // The value key: icon + "_" + text.
  ZORUnicodeString GetValueKey() const;

  ZORUnicodeString columnId;
  ZORUnicodeString icon;
  ZORUnicodeString text;
  int checkState = 1;
};

using ZORKivGridViewColumnUniquePropValueDescriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;
