// ZORVidPushButton: a push button with a title and an icon.
//
// Properties "Title" and "Icon" (ZORUnicodeString). Event "Activated"
// (ZORSYPEventArgs, propagation 2), fired when the user presses the button.
#pragma once

#include "ZORVidCtl.h"

class ZORVidPushButton : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidPushButton)
 public:
  ZORVidPushButton() = default;
  // A push button named i_name under i_father (null: a root).
  explicit ZORVidPushButton(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  // "Activated" (see above): made on first use, shared by every push button.
  static ZORSYPEvent* Activated();

  // Properties of the same names, empty at first; each setter announces a
  // change (nothing when the value is the one held).
  ZORUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZORUnicodeString& i_title);
  ZORUnicodeString GetIcon() const { return _icon; }
  void SetIcon(const ZORUnicodeString& i_icon);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _Press();

  ZORUnicodeString _title;
  ZORUnicodeString _icon;
};

using ZORVidPushButton_var = ZORVar<ZORVidPushButton>;
