// ZORVidCtl: a control of the dialog toolkit: a widget that the user acts
// on. The base of the concrete controls and of the library's components.
// (The stand-in plays the user's acts on its controls: ZORDialogUser.h.)
#pragma once

#include "ZORVidWidget.h"

class ZORVidCtl : public ZORVidWidget {
  ZOR_DECLARE_CLASS(ZORVidCtl)
 public:
  ZORVidCtl() = default;
  // A control named i_name under i_father (null: a root).
  explicit ZORVidCtl(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidWidget(i_father, i_name) {}

  // "ZORVidCtl" at level 0 (or less), the widget's answer for level - 1
  // above it.
  ZORString GetResourceFilename(int i_level) const override;
};

using ZORVidCtl_var = ZORVar<ZORVidCtl>;
