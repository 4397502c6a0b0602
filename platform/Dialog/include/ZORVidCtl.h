// ZORVidCtl: a control of the dialog toolkit: a widget that the user acts
// on. The base of the concrete controls and of the library's components.
//
// Controls offer a user-simulation surface: plain methods that act as the
// user would (press, click, type) and fire the same events the real
// control fires, so that template bindings call the components' handlers
// as in the host. A control that the user cannot reach (hidden or disabled,
// itself or a widget above it) ignores them.
#pragma once

#include "ZORVidWidget.h"

class ZORVidCtl : public ZORVidWidget {
  ZOR_DECLARE_CLASS(ZORVidCtl)
 public:
  ZORVidCtl() = default;
  explicit ZORVidCtl(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidWidget(i_father, i_name) {}

  ZORString GetResourceFilename(int i_level) const override;

 protected:
  // Fires a user action's event from this control; false when the user
  // cannot reach the control (nothing is fired then).
  bool _FireUserEvent(ZORSYPEvent* i_event);
};

using ZORVidCtl_var = ZORVar<ZORVidCtl>;
