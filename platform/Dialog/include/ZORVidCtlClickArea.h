// ZORVidCtlClickArea: a control that takes the mouse clicks made on its
// area, such as the face of a grid column header (the label and icon it
// holds are parts nested under it).
//
// Events "LeftClicked" (left button) and "RightClicked" (right button), both
// with ZORVidMouseEventArgs (the button, one click, the area's origin as
// position), propagation 2.
#pragma once

#include "ZORVidCtl.h"

class ZORVidCtlClickArea : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlClickArea)
 public:
  ZORVidCtlClickArea() = default;
  // An area named i_name under i_father (null: a root).
  explicit ZORVidCtlClickArea(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  // The click events of the same names (see above): each made on first
  // use, shared by every click area.
  static ZORSYPEvent* LeftClicked();
  static ZORSYPEvent* RightClicked();

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _Click();
  bool _RightClick();
  bool _Fire(ZORSYPEvent* i_event, int i_button);
};

using ZORVidCtlClickArea_var = ZORVar<ZORVidCtlClickArea>;
