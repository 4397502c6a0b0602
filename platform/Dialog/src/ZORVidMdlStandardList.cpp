/*
 * Stores elements in a flat list and presents them as rows without children. Removal announces
 * itself before and after the change, while Append and InsertAt send nothing; a caller that fills
 * the list while listeners are attached calls Update afterwards. The helper functions at the end
 * reach the list's storage directly.
 */
#include "ZORVidMdlStandardList.h"

#include "ZORVidMdlCompletionProxy.h"
#include "ZORVidMdlStandin.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlStandardList, ZORIVidMdl, "ZORNull")

int ZORVidMdlStandardList::GetRowCount(const ZORVidMdlIndex& i_parent) const {
  // Rows have no children.
  return _IsTop(i_parent) ? _Size() : 0;
}

ZORVidMdlIndex ZORVidMdlStandardList::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  if (!_IsTop(i_parent) || i_row < 0 || i_column < 0 || i_row >= _Size()) return {};
  return ZORVidMdlIndex(i_row, i_column, this);
}

ZORVidMdlIndex ZORVidMdlStandardList::GetParent(const ZORVidMdlIndex&) const { return GetRoot(); }

ZORBaseUnknown_var ZORVidMdlStandardList::GetElement(const ZORVidMdlIndex& i_index) const {
  // The row is checked again because an index may be older than a removal that shortened the list.
  if (!i_index.IsValid() || i_index.GetModel() != this || i_index.GetRow() >= _Size()) return nullptr;
  return _elements[static_cast<std::size_t>(i_index.GetRow())];
}

void ZORVidMdlStandardList::Append(ZORBaseUnknown* i_element) { _elements.emplace_back(i_element); }

HRESULT ZORVidMdlStandardList::InsertAt(int i_row, ZORBaseUnknown* i_element) {
  // A row equal to the size is allowed and adds at the end.
  if (i_row < 0 || i_row > _Size()) return E_INVALIDARG;
  _elements.insert(_elements.begin() + i_row, ZORBaseUnknown_var(i_element));
  return S_OK;
}

HRESULT ZORVidMdlStandardList::RemoveRows(int i_first, int i_count) {
  if (i_first < 0 || i_count <= 0 || i_first + i_count > _Size()) return E_INVALIDARG;
  const int last = i_first + i_count - 1;
  // Built while the rows still exist; the later event is derived from these arguments, because the
  // removed rows can no longer be looked up.
  auto before = _MakeRowsArgs(PreRowsRemoved(), GetRoot(), i_first, last);
  _SendStructureChange(before.get());
  // A handler may have changed the rows meanwhile.
  if (i_first + i_count > _Size()) return E_FAIL;
  _elements.erase(_elements.begin() + i_first, _elements.begin() + i_first + i_count);
  _SendStructureChange(_RemovedArgs(*before).get());
  return S_OK;
}

void ZORVidMdlStandardList::Update(const ZORVidMdlIndex& i_parent) {
  // Any index that stands for the top level is sent as the root, so listeners see one form of it.
  _SendLayoutChanged(_IsTop(i_parent) ? GetRoot() : i_parent);
}

int ZORVidMdlStandin::GetSize(const ZORVidMdlStandardList& i_list) { return i_list._Size(); }

void ZORVidMdlStandin::RemoveAll(ZORVidMdlStandardList& io_list) {
  // RemoveRows refuses a count of 0, so an empty list is left alone. A filled one sends the usual
  // removal events.
  if (io_list._Size() > 0) io_list.RemoveRows(0, io_list._Size());
}

void ZORVidMdlStandin::Reserve(ZORVidMdlStandardList& io_list, int i_count) {
  io_list._elements.reserve(static_cast<std::size_t>(i_count > 0 ? i_count : 0));
}

int ZORVidMdlStandin::GetRebuildCount(const ZORVidMdlCompletionProxy& i_proxy) { return i_proxy._rebuilds; }
