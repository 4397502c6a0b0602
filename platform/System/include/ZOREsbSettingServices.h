// ZOREsbSettingServices: the host's settings, integers read by setting
// and attribute ("Vorelux" / "ComputeFromWire").
//
// ReadSetting fails when the setting cannot be read: a missing setting or
// attribute, or a value that is no integer. (Where the stand-in keeps its
// settings, and its seam for tests: ZOREsbSettingSeam.h.)
//
// Not supported: settings of other types than integers, writing settings.
#pragma once

#include "ZORResult.h"

class ZOREsbSettingServices {
 public:
  // S_OK and *o_value set; E_INVALIDARG for null or empty arguments or a
  // setting name holding '/' (or "." / ".."); E_FAIL when the setting
  // cannot be read (*o_value untouched).
  static HRESULT ReadSetting(const char* i_setting, const char* i_attribute, int* o_value);
};
