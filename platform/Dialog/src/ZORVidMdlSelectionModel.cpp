/*
 * Keeps a selection of top-level rows as row numbers, in the order they were added, and tells
 * listeners when the selection changes. It listens to the model so that the numbers follow their
 * rows: inserts and removals shift them, and a top-level layout change clears them, since old
 * numbers may then mean other rows. Indexes are made from the numbers on request and are not
 * stored.
 */
#include "ZORVidMdlSelectionModel.h"

#include <algorithm>

#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_INTERFACE(ZORIVidMdlSelectionModel, ZORBaseUnknown, "{5E2B8C14-7A9D-4B3F-9E61-0C4D2A8F7B35}")
ZOR_IMPLEMENT_CLASS(ZORVidMdlSelectionModel, ZORIVidMdlSelectionModel, "ZORNull")

ZORSYPEventFactory* ZORIVidMdlSelectionModel::GetEventFactory() {
  static ZORSYPEventFactory factory;
  return &factory;
}

ZORSYPEvent* ZORIVidMdlSelectionModel::SelectionChanged() {
  // Created on the first call and shared afterwards, so handlers are added and removed under the
  // same event object.
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent("SelectionChanged", 1, ZORSYPEventArgs::MetaObject(),
                                                                ZORIVidMdlSelectionModel::MetaObject());
  return event;
}

HRESULT ZORIVidMdlSelectionModel::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORIVidMdlSelectionModel::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}

void ZORIVidMdlSelectionModel::_SendSelectionChanged() {
  // A handler may release the last outside reference while the event is still being sent.
  ZORBaseUnknown_var keepAlive(this);
  auto args = ZORNew<ZORSYPEventArgs>(SelectionChanged());
  ZORSYPHandlersInspection::DispatchTo(_support, this, args.get());
}

ZORVidMdlSelectionModel::ZORVidMdlSelectionModel(ZORIVidMdl* i_model) : _model(i_model) { _Listen(true); }

ZORVidMdlSelectionModel::~ZORVidMdlSelectionModel() { _Listen(false); }

// Adds or removes the three handlers. They are kept as members because removal has to name the
// same objects that were added.
void ZORVidMdlSelectionModel::_Listen(bool i_listen) {
  if (!_model) return;
  if (i_listen) {
    _inserted = ZORSYPEventHandler::Create(this, &ZORVidMdlSelectionModel::OnRowsInserted);
    _removed = ZORSYPEventHandler::Create(this, &ZORVidMdlSelectionModel::OnRowsRemoved);
    _layout = ZORSYPEventHandler::Create(this, &ZORVidMdlSelectionModel::OnLayoutChanged);
    _model->AddHandler(ZORIVidMdl::RowsInserted(), _inserted);
    _model->AddHandler(ZORIVidMdl::RowsRemoved(), _removed);
    _model->AddHandler(ZORIVidMdl::LayoutChanged(), _layout);
  } else {
    _model->RemoveHandler(ZORIVidMdl::RowsInserted(), _inserted);
    _model->RemoveHandler(ZORIVidMdl::RowsRemoved(), _removed);
    _model->RemoveHandler(ZORIVidMdl::LayoutChanged(), _layout);
  }
}

bool ZORVidMdlSelectionModel::_IsTopLevelRow(const ZORVidMdlIndex& i_index) const {
  // Column 0 stands for the whole row. The final comparison rejects an old index whose row no
  // longer exists in a shortened model.
  return _model && i_index.IsValid() && i_index.GetModel() == _model.get() && i_index.GetColumn() == 0 &&
         !_model->GetParent(i_index).IsValid() && i_index.GetRow() < _model->GetRowCount(_model->GetRoot());
}

void ZORVidMdlSelectionModel::GetSelectedIndexes(ZORSYPDynArray<ZORVidMdlIndex>& o_indexes) const {
  // Emptied before the model check, so a caller without a model gets an empty array rather than
  // old content.
  o_indexes.RemoveAll();
  if (!_model) return;
  o_indexes.Reserve(static_cast<int>(_rows.size()));
  for (int row : _rows) o_indexes.Append(_model->CreateIndex(row, 0, _model->GetRoot()));
}

bool ZORVidMdlSelectionModel::IsSelected(const ZORVidMdlIndex& i_index) const {
  return _IsTopLevelRow(i_index) && std::find(_rows.begin(), _rows.end(), i_index.GetRow()) != _rows.end();
}

HRESULT ZORVidMdlSelectionModel::Select(const ZORVidMdlIndex& i_index, SelectMode i_mode) {
  if (!_IsTopLevelRow(i_index)) return E_INVALIDARG;
  const int row = i_index.GetRow();
  const auto found = std::find(_rows.begin(), _rows.end(), row);
  // Kept for the comparison at the end: adding a selected row, removing an unselected one or
  // replacing a selection with itself sends no event.
  const std::vector<int> before = _rows;
  switch (i_mode) {
    case Replace:
      _rows.assign(1, row);
      break;
    case Add:
      if (found == _rows.end()) _rows.push_back(row);
      break;
    case Toggle:
      if (found == _rows.end())
        _rows.push_back(row);
      else
        _rows.erase(found);
      break;
    case Remove:
      if (found != _rows.end()) _rows.erase(found);
      break;
  }
  if (_rows != before) _SendSelectionChanged();
  return S_OK;
}

void ZORVidMdlSelectionModel::ClearSelection() {
  if (_rows.empty()) return;
  _rows.clear();
  _SendSelectionChanged();
}

void ZORVidMdlSelectionModel::OnRowsInserted(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs* i_args) {
  // Rows inserted below another row leave the top-level numbers alone, and a negative first row
  // gives no range to shift by.
  if (!i_args || i_args->GetParent().IsValid() || i_args->GetFirst() < 0) return;
  // The range is inclusive: an insert of rows 2 to 4 counts 3, so selected rows 1, 2 and 5 become
  // 1, 5 and 8.
  const int count = i_args->GetLast() - i_args->GetFirst() + 1;
  // The selected rows are the same; only their numbers move.
  for (int& row : _rows)
    if (row >= i_args->GetFirst()) row += count;
}

void ZORVidMdlSelectionModel::OnRowsRemoved(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs* i_args) {
  if (!i_args || i_args->GetParent().IsValid() || i_args->GetFirst() < 0) return;
  const int first = i_args->GetFirst();
  const int last = i_args->GetLast();
  const std::size_t before = _rows.size();
  // Erasing comes before shifting, or a moved row could fall into the removed range. Removing rows
  // 2 and 3 from the selection 1, 3, 4 drops 3 and then turns 4 into 2.
  std::erase_if(_rows, [&](int row) { return row >= first && row <= last; });
  for (int& row : _rows)
    if (row > last) row -= last - first + 1;
  // Shifted numbers still mean the same rows, so listeners hear only of a selected row that is
  // gone.
  if (_rows.size() != before) _SendSelectionChanged();
}

void ZORVidMdlSelectionModel::OnLayoutChanged(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs* i_args) {
  // A layout change below a row leaves the top level in place; missing arguments are taken as a
  // change of the whole.
  if (i_args && i_args->GetParent().IsValid()) return;
  ClearSelection();
}
