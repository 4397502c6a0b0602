// ZORVidCtlTab: a tab control: pages, each with an id and a text, one of
// them current.
//
// AddPage(id, text, page, a, b, c, d) appends a page; the four values are
// the host's page options (kept with the page, plain state here). The tab
// holds each page (one reference) and never changes its father. The first
// page added becomes the current one. SetTextDisplayMode chooses how the
// tab texts show (0: text; other values plain state).
//
// Property "CurrentIndex" (int, read-only: -1 while there is no page).
// Event "PageSwitched" (ZORSYPEventArgs, propagation 2): the user made
// another page current ("CurrentIndex" is announced first).
//
// Not supported: removing or moving pages.
#pragma once

#include <array>
#include <vector>

#include "ZORVidCtl.h"

class ZORVidCtlTab : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlTab)
 public:
  ZORVidCtlTab() = default;
  // A tab with no page, named i_name under i_father (null: a root).
  explicit ZORVidCtlTab(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // "PageSwitched" (see above): made on first use, shared by every tab.
  static ZORSYPEvent* PageSwitched();

  // S_OK; E_INVALIDARG (nothing added) for a null page, an empty id, an id
  // that another page has, or a page that is in the tab already.
  HRESULT AddPage(const ZORUnicodeString& i_id, const ZORUnicodeString& i_text, ZORVidWidget* i_page, int i_option1,
                  int i_option2, int i_option3, int i_option4);
  // The number of pages.
  int GetNbPage() const { return static_cast<int>(_pages.size()); }
  // The page at i_index (from 0), or null out of range.
  ZORVidWidget* GetWidget(int i_index) const;
  // The id, the text and the four options of the page at i_index; empty
  // (the options 0) out of range.
  ZORUnicodeString GetPageId(int i_index) const;
  ZORUnicodeString GetPageText(int i_index) const;
  std::array<int, 4> GetPageOptions(int i_index) const;
  // "CurrentIndex": the current page, -1 while there is none.
  int GetCurrentIndex() const { return _current; }

  // How the tab texts show: 0 (the default) text; any other value is kept
  // as plain state.
  void SetTextDisplayMode(int i_mode) { _textDisplayMode = i_mode; }
  int GetTextDisplayMode() const { return _textDisplayMode; }

 private:
  friend class ZORDialogUser;
  bool _SwitchToPage(int i_index);

  struct Page {
    ZORUnicodeString id;
    ZORUnicodeString text;
    ZORVidWidget_var widget;
    std::array<int, 4> options;
  };
  const Page* _At(int i_index) const;

  std::vector<Page> _pages;
  int _current = -1;
  int _textDisplayMode = 0;
};

using ZORVidCtlTab_var = ZORVar<ZORVidCtlTab>;
