/*
 * Holds a flat list of items and presents it as a model whose rows have no children. Append and
 * the removal methods send one event before the change and one after it, so listeners can read the
 * old rows first and the new state later. RemoveRow and Reset share one removal routine.
 */
#include "ZORVidMdlBasicList.h"

#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlBasicList, ZORIVidMdl, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORVidCtlBasicListItem, ZORBaseUnknown, "ZORNull")

int ZORVidMdlBasicList::GetRowCount(const ZORVidMdlIndex& i_parent) const { return _IsTop(i_parent) ? GetSize() : 0; }

ZORVidMdlIndex ZORVidMdlBasicList::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  if (!_IsTop(i_parent) || i_row < 0 || i_column < 0 || i_row >= GetSize()) return {};
  return ZORVidMdlIndex(i_row, i_column, this);
}

ZORVidMdlIndex ZORVidMdlBasicList::GetParent(const ZORVidMdlIndex&) const { return GetRoot(); }

ZORBaseUnknown_var ZORVidMdlBasicList::GetElement(const ZORVidMdlIndex& i_index) const {
  // An index made by another model is refused, since its row number would point at an unrelated
  // item here.
  if (!i_index.IsValid() || i_index.GetModel() != this) return nullptr;
  return GetItem(i_index.GetRow());
}

ZORVidCtlBasicListItem* ZORVidMdlBasicList::GetItem(int i_row) const {
  if (i_row < 0 || i_row >= GetSize()) return nullptr;
  return _items[static_cast<std::size_t>(i_row)].get();
}

HRESULT ZORVidMdlBasicList::Append(ZORVidCtlBasicListItem* i_item) {
  if (!i_item) return E_INVALIDARG;
  // Handlers run inside this call and may release the last outside reference to the list.
  ZORBaseUnknown_var keepAlive(this);
  const int row = GetSize();
  _SendStructureChange(ZORNew<ZORVidMdlStructureChangedEventArgs>(PreRowsInserted(), GetRoot(), row, row).get());
  _items.emplace_back(i_item);
  _SendStructureChange(_MakeRowsArgs(RowsInserted(), GetRoot(), row, row).get());
  return S_OK;
}

HRESULT ZORVidMdlBasicList::RemoveRow(int i_row) {
  if (i_row < 0 || i_row >= GetSize()) return E_INVALIDARG;
  return _RemoveRows(i_row, i_row);
}

// An empty list succeeds without sending events.
HRESULT ZORVidMdlBasicList::Reset() { return _items.empty() ? S_OK : _RemoveRows(0, GetSize() - 1); }

HRESULT ZORVidMdlBasicList::_RemoveRows(int i_first, int i_last) {
  ZORBaseUnknown_var keepAlive(this);
  auto before = _MakeRowsArgs(PreRowsRemoved(), GetRoot(), i_first, i_last);
  _SendStructureChange(before.get());
  // A handler may have changed the rows meanwhile.
  if (i_last >= GetSize()) return E_FAIL;
  // The end of the erased range is exclusive, hence the + 1: first 2 and last 4 erase rows 2, 3
  // and 4.
  _items.erase(_items.begin() + i_first, _items.begin() + i_last + 1);
  _SendStructureChange(_RemovedArgs(*before).get());
  return S_OK;
}
