// ZORVidCtlTabPage: one page of a tab control, showing one content widget.
//
// CreateTabPage(father, name) makes a page under the father (null without
// a father or a name); the handle holds the creator's reference.
// SetContent makes the widget the page's content and its child: it moves
// under the page, so it lives, and is reachable by the user, as the page
// is. A content that is replaced, or cleared with null, leaves the page
// (its father becomes null) and is released by it.
#pragma once

#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORVidCtlTabPage : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlTabPage)
 public:
  ZORVidCtlTabPage() = default;
  // A page with no content named i_name under i_father, unchecked;
  // CreateTabPage is the checked way.
  ZORVidCtlTabPage(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}

  // A new page under i_father, whose one reference the handle holds; null
  // when i_father is null or i_name empty.
  static ZORVar<ZORVidCtlTabPage> CreateTabPage(ZORCommand* i_father, const ZORString& i_name);

  // S_OK; E_INVALIDARG (nothing changes) when the widget is the page or
  // one of its fathers.
  HRESULT SetContent(ZORVidWidget* i_content);
  // "Content" (read-only): the content, or null (also once it is gone).
  ZORVidWidget* GetContent() const { return _content.Get(); }

 private:
  ZORWeakRef<ZORVidWidget> _content;
};

using ZORVidCtlTabPage_var = ZORVar<ZORVidCtlTabPage>;
