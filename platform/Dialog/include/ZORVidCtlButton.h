// ZORVidCtlButton: a button that shows an icon, named by its picture
// ("I_EleArrowRight"), with a tooltip.
//
// Properties "IconName" and "Tooltip" (ZORUnicodeString; setters announce a
// change), and the widget's "EnableFlag". Event "Pressed"
// (ZORSYPEventArgs, propagation 2), fired when the user presses the button.
#pragma once

#include "ZORVidCtl.h"

class ZORVidCtlButton : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlButton)
 public:
  ZORVidCtlButton() = default;
  // A button named i_name under i_father (null: a root).
  explicit ZORVidCtlButton(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // "Pressed" (see above): made on first use, shared by every button.
  static ZORSYPEvent* Pressed();

  // Properties of the same names, empty at first; each setter announces a
  // change (nothing when the value is the one held).
  ZORUnicodeString GetIconName() const { return _iconName; }
  void SetIconName(const ZORUnicodeString& i_iconName);
  ZORUnicodeString GetTooltip() const { return _tooltip; }
  void SetTooltip(const ZORUnicodeString& i_tooltip);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _Press();

  ZORUnicodeString _iconName;
  ZORUnicodeString _tooltip;
};

using ZORVidCtlButton_var = ZORVar<ZORVidCtlButton>;
