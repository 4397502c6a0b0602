// ZORVidMdlStandardList: a flat model of row elements.
//
// Appending and inserting are silent so that a list can be filled in one
// go: call Update afterwards, which sends "LayoutChanged" for the parent
// given (the root or the empty index: the whole list) so that views and
// proxies read the rows again. Removing sends "PreRowsRemoved" (rows still
// readable) and "RowsRemoved"; RemoveAll does so for every row.
#pragma once

#include <vector>

#include "ZORIVidMdl.h"

class ZORVidMdlStandardList : public ZORIVidMdl {
  ZOR_DECLARE_CLASS(ZORVidMdlStandardList)
 public:
  ZORVidMdlStandardList() = default;

  int GetRowCount(const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex GetParent(const ZORVidMdlIndex& i_index) const override;
  ZORBaseUnknown_var GetElement(const ZORVidMdlIndex& i_index) const override;

  int GetSize() const { return static_cast<int>(_elements.size()); }
  // The element of a row, without an index and without a reference for the
  // caller (the list keeps it while the row stays); null out of range.
  ZORBaseUnknown* GetElementAt(int i_row) const {
    return i_row >= 0 && i_row < GetSize() ? _elements[static_cast<std::size_t>(i_row)].get() : nullptr;
  }
  void Append(ZORBaseUnknown* i_element);
  // E_INVALIDARG when i_row is outside 0 to GetSize().
  HRESULT InsertAt(int i_row, ZORBaseUnknown* i_element);
  // E_INVALIDARG for rows out of range (nothing removed then).
  HRESULT RemoveRows(int i_first, int i_count);
  void RemoveAll();
  void Reserve(int i_count) { _elements.reserve(static_cast<std::size_t>(i_count > 0 ? i_count : 0)); }
  // Tells views and proxies that the rows under the parent changed.
  void Update(const ZORVidMdlIndex& i_parent);

 private:
  bool _IsTop(const ZORVidMdlIndex& i_parent) const {
    return !i_parent.IsValid() && (!i_parent.GetModel() || i_parent.GetModel() == this);
  }
  std::vector<ZORBaseUnknown_var> _elements;
};

using ZORVidMdlStandardList_var = ZORVar<ZORVidMdlStandardList>;
