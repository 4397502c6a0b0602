// ZORVidLabel: a static text with a tooltip.
//
// Properties "Text" and "Tooltip" (ZORUnicodeString). No events: the user
// does not act on a label.
#pragma once

#include "ZORVidCtl.h"

class ZORVidLabel : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidLabel)
 public:
  ZORVidLabel() = default;
  // An empty label named i_name under i_father (null: a root).
  explicit ZORVidLabel(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // Properties of the same names, empty at first; each setter announces a
  // change (nothing when the value is the one held).
  ZORUnicodeString GetText() const { return _text; }
  void SetText(const ZORUnicodeString& i_text);
  ZORUnicodeString GetTooltip() const { return _tooltip; }
  void SetTooltip(const ZORUnicodeString& i_tooltip);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORUnicodeString _text;
  ZORUnicodeString _tooltip;
};

using ZORVidLabel_var = ZORVar<ZORVidLabel>;
