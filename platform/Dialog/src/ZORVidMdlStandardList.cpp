#include "ZORVidMdlStandardList.h"

#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlStandardList, ZORIVidMdl, "ZORNull")

int ZORVidMdlStandardList::GetRowCount(const ZORVidMdlIndex& i_parent) const {
  // Rows have no children.
  return _IsTop(i_parent) ? GetSize() : 0;
}

ZORVidMdlIndex ZORVidMdlStandardList::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  if (!_IsTop(i_parent) || i_row < 0 || i_column < 0 || i_row >= GetSize()) return {};
  return ZORVidMdlIndex(i_row, i_column, this);
}

ZORVidMdlIndex ZORVidMdlStandardList::GetParent(const ZORVidMdlIndex&) const { return GetRoot(); }

ZORBaseUnknown_var ZORVidMdlStandardList::GetElement(const ZORVidMdlIndex& i_index) const {
  if (!i_index.IsValid() || i_index.GetModel() != this || i_index.GetRow() >= GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(i_index.GetRow())];
}

void ZORVidMdlStandardList::Append(ZORBaseUnknown* i_element) { _elements.emplace_back(i_element); }

HRESULT ZORVidMdlStandardList::InsertAt(int i_row, ZORBaseUnknown* i_element) {
  if (i_row < 0 || i_row > GetSize()) return E_INVALIDARG;
  _elements.insert(_elements.begin() + i_row, ZORBaseUnknown_var(i_element));
  return S_OK;
}

HRESULT ZORVidMdlStandardList::RemoveRows(int i_first, int i_count) {
  if (i_first < 0 || i_count <= 0 || i_first + i_count > GetSize()) return E_INVALIDARG;
  const int last = i_first + i_count - 1;
  auto before = _MakeRowsArgs(PreRowsRemoved(), GetRoot(), i_first, last);
  _SendStructureChange(before.get());
  // A handler may have changed the rows meanwhile.
  if (i_first + i_count > GetSize()) return E_FAIL;
  _elements.erase(_elements.begin() + i_first, _elements.begin() + i_first + i_count);
  _SendStructureChange(_RemovedArgs(*before).get());
  return S_OK;
}

void ZORVidMdlStandardList::RemoveAll() {
  if (!_elements.empty()) RemoveRows(0, GetSize());
}

void ZORVidMdlStandardList::Update(const ZORVidMdlIndex& i_parent) {
  _SendLayoutChanged(_IsTop(i_parent) ? GetRoot() : i_parent);
}
