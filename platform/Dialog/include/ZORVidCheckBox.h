// ZORVidCheckBox: a check box with a title, a check state and a mixed
// state (some but not all of what it stands for is checked).
//
// Properties "Title" (ZORUnicodeString), "CheckState" and "MixedState"
// (int, 0 or 1). Event "Clicked" (ZORSYPEventArgs, propagation 2), fired
// after the user's click has changed the states: a mixed or unchecked box
// becomes checked, a checked one unchecked; the mixed state is cleared
// first; each state is announced when it changes.
#pragma once

#include "ZORVidCtl.h"

class ZORVidCheckBox : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCheckBox)
 public:
  ZORVidCheckBox() = default;
  // An unchecked box named i_name under i_father (null: a root).
  explicit ZORVidCheckBox(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // "Clicked" (see above): made on first use, shared by every check box.
  static ZORSYPEvent* Clicked();

  // Properties of the same names; each setter announces a change (nothing
  // when the value is the one held). The states take any int as given.
  ZORUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZORUnicodeString& i_title);
  int GetCheckState() const { return _checkState; }
  void SetCheckState(int i_state);
  int GetMixedState() const { return _mixedState; }
  void SetMixedState(int i_state);

  // "ZORVidCheckBox" at level 0 (or less), the control's answer for
  // level - 1 above it.
  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _Click();

  ZORUnicodeString _title;
  int _checkState = 0;
  int _mixedState = 0;
};

using ZORVidCheckBox_var = ZORVar<ZORVidCheckBox>;
