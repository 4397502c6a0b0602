// ZORCkeSharedServices: services across knowledge parameters.
//
// PropagateParameterSubCharacteristics copies the sub-characteristics that
// i_characteristics names from one parameter's range holder to another's:
// MinMax the bounds, AuthorizedValuesCharacteristic the authorized values.
// A source without a range holder propagates "no bounds" and "no authorized
// values". The target's range holder is made if needed and changed in
// place: the target reports no change (a caller that wants one sets the
// range holder back). The step is not a sub-characteristic.
#pragma once

#include "ZORICkeParm.h"

class ZORCkeSharedServices {
 public:
  // The sub-characteristics, or-ed into i_characteristics (above).
  static constexpr int MinMax = 0x1;
  static constexpr int AuthorizedValuesCharacteristic = 0x2;

  // E_INVALIDARG for a null parameter; E_FAIL when the target has no range
  // holder (a list).
  static HRESULT PropagateParameterSubCharacteristics(const ZORICkeParm* i_source, ZORICkeParm* i_target,
                                                      int i_characteristics);
};
