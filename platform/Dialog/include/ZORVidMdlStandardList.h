// ZORVidMdlStandardList: a flat model of row elements.
//
// Appending and inserting are silent so that a list can be filled in one
// go: call Update afterwards, which sends "LayoutChanged" for the parent
// given (the root or the empty index: the whole list) so that views and
// proxies read the rows again. Removing sends "PreRowsRemoved" (rows still
// readable) and "RowsRemoved".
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

  // Appends a row of i_element, which the list holds (null gives a row
  // without element); silent, as inserting is: call Update afterwards.
  void Append(ZORBaseUnknown* i_element);
  // E_INVALIDARG when i_row is outside 0 to the number of rows.
  HRESULT InsertAt(int i_row, ZORBaseUnknown* i_element);
  // E_INVALIDARG for rows out of range (nothing removed then).
  HRESULT RemoveRows(int i_first, int i_count);
  // Tells views and proxies that the rows under the parent changed.
  void Update(const ZORVidMdlIndex& i_parent);

 private:
  friend struct ZORVidMdlStandin;
  int _Size() const { return static_cast<int>(_elements.size()); }
  bool _IsTop(const ZORVidMdlIndex& i_parent) const {
    return !i_parent.IsValid() && (!i_parent.GetModel() || i_parent.GetModel() == this);
  }
  std::vector<ZORBaseUnknown_var> _elements;
};

using ZORVidMdlStandardList_var = ZORVar<ZORVidMdlStandardList>;
