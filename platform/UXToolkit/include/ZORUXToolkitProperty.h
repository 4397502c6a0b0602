// ZORUXToolkitProperty: the names of the element properties that the UX
// toolkit's components take through _SetProperty.
//
// Checked: the check state of a checkable element (an action of kind
// "check" or a checkable group). Enable: whether the user may act on the
// element (a disabled group disables its actions too). Both take a boxed
// bool or a boxed unsigned char (non-zero is true).
#pragma once

class ZORUXToolkitProperty {
 public:
  // The property names "Checked" and "Enable" (see above).
  static constexpr const char* Checked = "Checked";
  static constexpr const char* Enable = "Enable";
};
