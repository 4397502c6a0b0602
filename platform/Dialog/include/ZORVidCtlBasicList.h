// ZORVidCtlBasicList: a list view of plain entries, each a text with an
// optional image (ZORVidCtlBasicListItem), indexed from 0.
//
// The list makes its own data model (a ZORVidMdlBasicList), and its
// selection model selects over it: GetSelectionModel()->GetModel() is that
// model, whose Reset empties the list. Item operations work on that model;
// after the "Model" property was given another model they find no item.
// Equal texts may stand several times in a list.
//
// Events are those of the list view: "SelectionChanged" and
// "ItemDoubleClicked".
#pragma once

#include "ZORVidCtlBasicListItem.h"
#include "ZORVidCtlListView.h"
#include "ZORVidMdlBasicList.h"

class ZORVidCtlBasicList : public ZORVidCtlListView {
  ZOR_DECLARE_CLASS(ZORVidCtlBasicList)
 public:
  ZORVidCtlBasicList();
  explicit ZORVidCtlBasicList(ZORCommand* i_father, const ZORString& i_name = ZORString());

  int GetSize() const;
  // The item at i_index, or null out of range.
  ZORVidCtlBasicListItem* GetItem(int i_index) const;
  // Appends an entry; E_FAIL when the list no longer shows its own model.
  HRESULT AppendItem(const ZORUnicodeString& i_text, ZORBaseUnknown* i_image = nullptr);
  // E_INVALIDARG for an index out of range.
  HRESULT RemoveItem(int i_index);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORVidMdlBasicList* _Items() const;
};

using ZORVidCtlBasicList_var = ZORVar<ZORVidCtlBasicList>;
