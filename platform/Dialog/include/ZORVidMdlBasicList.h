// ZORVidMdlBasicList: the data model of a basic list: a flat list of
// ZORVidCtlBasicListItem rows.
//
// Unlike ZORVidMdlStandardList, it tells of every change as it happens:
// Append sends "PreRowsInserted" and "RowsInserted", RemoveRow
// "PreRowsRemoved" and "RowsRemoved", and Reset, which empties it, the
// removal of every row. A selection over it follows each change.
#pragma once

#include <vector>

#include "ZORIVidMdl.h"
#include "ZORVidCtlBasicListItem.h"

class ZORVidMdlBasicList : public ZORIVidMdl {
  ZOR_DECLARE_CLASS(ZORVidMdlBasicList)
 public:
  ZORVidMdlBasicList() = default;

  int GetRowCount(const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex GetParent(const ZORVidMdlIndex& i_index) const override;
  ZORBaseUnknown_var GetElement(const ZORVidMdlIndex& i_index) const override;
  HRESULT Reset() override;

  // The number of rows.
  int GetSize() const { return static_cast<int>(_items.size()); }
  // The item of a row, or null out of range.
  ZORVidCtlBasicListItem* GetItem(int i_row) const;
  // E_INVALIDARG for a null item.
  HRESULT Append(ZORVidCtlBasicListItem* i_item);
  // E_INVALIDARG for a row out of range.
  HRESULT RemoveRow(int i_row);

 private:
  bool _IsTop(const ZORVidMdlIndex& i_parent) const {
    return !i_parent.IsValid() && (!i_parent.GetModel() || i_parent.GetModel() == this);
  }
  HRESULT _RemoveRows(int i_first, int i_last);

  std::vector<ZORVidCtlBasicListItem_var> _items;
};

using ZORVidMdlBasicList_var = ZORVar<ZORVidMdlBasicList>;
