// ZORSupport: the surface a viewer draws on. A viewer on screen draws on a
// ZORGraphicWindow; an off-screen viewer (a picture being rendered) on a
// plain support, which takes no input.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORSupport : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSupport)
 public:
  ZORSupport() = default;
};

using ZORSupport_var = ZORVar<ZORSupport>;
