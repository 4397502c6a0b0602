// ZORIParmAsStored: a knowledge parameter's value as the document stores it,
// asked of the parameter by casting its handle. Lengths are stored in
// millimetres (1000 times the base-unit value), other numbers as they are.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORIParmAsStored : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIParmAsStored)
 public:
  // The value as stored (above); 0 while unset.
  virtual double GetStoredValue() const = 0;
};
ZOR_DECLARE_IID(ZORIParmAsStored);
using ZORIParmAsStored_var = ZORVar<ZORIParmAsStored>;
