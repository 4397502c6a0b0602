// ZORVidCtlPopup: a control that presents one content widget in a popup,
// and hides itself when the user clicks outside it (auto-hide).
//
// Properties "AutoHideFlag" and "CompactFlag" (int flags, 0 at first),
// "Look" (ZORString: the look of its frame, "Popup" for a plain popup
// frame; empty at first) and "Dimension" (ZORMathPoint2Df: its size).
// SetPresenterContent makes a widget the presented content: the widget
// moves under the popup (its father becomes the popup), and a previous
// content still under the popup leaves it (it lives on only if someone
// else holds it). Event "AutoHide" (ZORSYPEventArgs, propagation 2): the
// popup has hidden itself (VisibleFlag 0) after a click outside it while
// its auto-hide flag was on.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORVidCtlPopup : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlPopup)
 public:
  ZORVidCtlPopup() = default;
  // A popup named i_name under i_father (null: a root), with no content.
  explicit ZORVidCtlPopup(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // "AutoHide" (see above): made on first use, shared by every popup.
  static ZORSYPEvent* AutoHide();

  // Properties of the same names; each setter announces a change (nothing
  // when the value is the one held).
  int GetAutoHideFlag() const { return _autoHide; }
  void SetAutoHideFlag(int i_flag);
  int GetCompactFlag() const { return _compact; }
  void SetCompactFlag(int i_flag);
  const ZORString& GetLook() const { return _look; }
  void SetLook(const ZORString& i_look);
  const ZORMathPoint2Df& GetDimension() const { return _dimension; }
  void SetDimension(const ZORMathPoint2Df& i_dimension);

  // The widget presented, or null (also once it is gone).
  ZORVidWidget* GetPresenterContent() const { return _content.Get(); }
  // Makes i_content the presented content (see above); null only lets the
  // previous one go.
  void SetPresenterContent(ZORVidWidget* i_content);

  // "ZORVidCtlPopup" at level 0 (or less), the control's answer for
  // level - 1 above it.
  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _ClickOutside();

  int _autoHide = 0;
  int _compact = 0;
  ZORString _look;
  ZORMathPoint2Df _dimension;
  ZORWeakRef<ZORVidWidget> _content;
};

using ZORVidCtlPopup_var = ZORVar<ZORVidCtlPopup>;
