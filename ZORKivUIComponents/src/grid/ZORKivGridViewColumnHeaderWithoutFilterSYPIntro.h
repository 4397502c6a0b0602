// ZORKivGridViewColumnHeaderWithoutFilterSYPIntro: the extension through
// which a ZORKivGridViewColumnHeaderWithoutFilter is introspectable. A
// plain introspection adapter: properties by name go through the header's
// own meta class. The interface dictionary creates it for
// ZORISYPIntrospectable on the header's first query.
#pragma once

#include "ZORSYPIntrospectableAdapter.h"

class ZORKivGridViewColumnHeaderWithoutFilterSYPIntro : public ZORSYPIntrospectableAdapter {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnHeaderWithoutFilterSYPIntro)
 public:
  ZORKivGridViewColumnHeaderWithoutFilterSYPIntro() = default;
};
