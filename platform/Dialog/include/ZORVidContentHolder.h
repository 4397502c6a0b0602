// ZORVidContentHolder: the place of a template where a widget made by
// code is shown.
//
// Its property "Content" (a ZORVidWidget) is bound in a style file to a
// component's property that gives the widget (a tweaker's editor): binding
// makes the template read that property when it is built and each time the
// component announces it. The holder does not own the widget (its father
// does) and forgets it once it is gone.
#pragma once

#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORVidContentHolder : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidContentHolder)
 public:
  ZORVidContentHolder() = default;
  // An empty holder named i_name under i_father (null: a root).
  explicit ZORVidContentHolder(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  // "Content": the widget shown, referred to without a reference; null at
  // first and once the widget is gone. The setter announces a change.
  ZORVidWidget* GetContent() const;
  void SetContent(ZORVidWidget* i_content);

 private:
  ZORWeakRef<ZORVidWidget> _content;
};
