// ZORVidCtlBasicList: a list view of plain entries, each a text with an
// optional image (ZORVidCtlBasicListItem), indexed from 0.
//
// The list makes its own data model (a ZORVidMdlBasicList), and its
// selection model selects over it: GetSelectionModel()->GetModel() is that
// model, whose Reset empties the list. Item operations work on the basic
// list model the view shows; after the "Model" property was given a model
// of another kind they find no item.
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
  // An empty list named i_name under i_father (null: a root), showing a new
  // model of its own.
  explicit ZORVidCtlBasicList(ZORCommand* i_father, const ZORString& i_name = ZORString());

  // The number of entries (0 when the model shown is not a basic list).
  int GetSize() const;
  // The item at i_index, or null out of range.
  ZORVidCtlBasicListItem* GetItem(int i_index) const;
  // Appends an entry; E_FAIL when the model shown is not a basic list.
  HRESULT AppendItem(const ZORUnicodeString& i_text, ZORBaseUnknown* i_image = nullptr);
  // E_INVALIDARG for an index out of range.
  HRESULT RemoveItem(int i_index);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORVidMdlBasicList* _Items() const;
};

using ZORVidCtlBasicList_var = ZORVar<ZORVidCtlBasicList>;
