// ZORISYPIntrospectableProvider: an object that hands out, on demand, the
// introspectable object that a template shows (the content of a tooltip,
// for instance), so that the object need not exist before it is shown.
//
// A tooltip provider of a grid column header is one: the header keeps the
// provider and the tooltip template reads its properties from what
// GetIntrospectable gives at the moment the tooltip opens.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORISYPIntrospectable.h"
#include "ZORVar.h"

class ZORISYPIntrospectableProvider : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORISYPIntrospectableProvider)
 public:
  // The object to show now, or null when there is nothing to show.
  virtual ZORISYPIntrospectable_var GetIntrospectable() = 0;
};
ZOR_DECLARE_IID(ZORISYPIntrospectableProvider);

using ZORISYPIntrospectableProvider_var = ZORVar<ZORISYPIntrospectableProvider>;
