/*
 * Filters the rows of a source model by the icon and text values left checked for each column.
 * GetFilterInfoForColumn walks the source model and lists a column's distinct values with their
 * check states; ApplyFilterForColumn takes such a list back and stores its listed and checked keys
 * under the column id. _ApplyFilter then rebuilds the pass columns and starts the base class's
 * filtering, and FilterAcceptsRow judges a row against those pass columns. The pass columns point
 * into the checked sets without owning them, so they must be rebuilt after a set is created or
 * erased and before rows are judged again.
 */
#include "ZORKivTreeSortFilterProxy.h"

#include "ZORCheck.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivColumnValueKey.h"
#include "ZORKivValueKeySet.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORKivTreeSortFilterProxy, ZORVidMdlSortFilterProxy, "ZORNull")

namespace {
// Column ids as the maps key them.
std::string IdOf(const ZORUnicodeString& i_columnId) { return std::string(ZORKivColumnValueKey::BytesOf(i_columnId)); }
}  // namespace

// One filtered column as FilterAcceptsRow uses it: a reader kept from row to row, and a borrowed
// pointer to a set owned by _checkedValues.
struct ZORKivTreeSortFilterProxy::PassColumn {
  PassColumn(const ZORUnicodeString& i_id, const KeySet* i_checked) : reader(i_id), checked(i_checked) {}
  ZORKivColumnValueKeyReader reader;
  const KeySet* checked;
};

ZORKivTreeSortFilterProxy::ZORKivTreeSortFilterProxy() = default;

ZORKivTreeSortFilterProxy::~ZORKivTreeSortFilterProxy() {
  // The pass columns go first because they point into the sets that _checkedValues releases below.
  _passColumns.clear();
  _listedValues.clear();
  _checkedValues.clear();
  _filteredColumnIds.RemoveAll();
}

// Pre-order walk: a row is visited before its children, through column 0 only. An invalid index is
// skipped together with whatever lies below it.
template <class Visit>
void ZORKivTreeSortFilterProxy::_GetAllIndexesFromThisRoot(ZORIVidMdl* i_model, const ZORVidMdlIndex& i_root,
                                                           Visit&& i_visit) {
  const int rows = i_model->GetRowCount(i_root);
  for (int row = 0; row < rows; ++row) {
    const ZORVidMdlIndex index = i_model->CreateIndex(row, 0, i_root);
    if (!index.IsValid()) continue;
    i_visit(index);
    if (i_model->GetRowCount(index) > 0) _GetAllIndexesFromThisRoot(i_model, index, i_visit);
  }
}

// Visits, in the pre-order of the source model, every row that answers both
// properties of the column, with the row's value key.
template <class Visit>
void ZORKivTreeSortFilterProxy::_GetAllPropValuesForColumn(const ZORUnicodeString& i_columnId, Visit&& i_visit) {
  ZORIVidMdl* model = GetSourceModel();
  if (!model) return;
  ZORKivColumnValueKeyReader reader(i_columnId);
  _GetAllIndexesFromThisRoot(model, model->GetRoot(0), [&](const ZORVidMdlIndex& i_index) {
    // A row whose element is not introspectable yields no value, but the walk still goes down to
    // its children.
    ZORISYPIntrospectable_var row(model->GetElement(i_index));
    if (!row) return;
    if (const auto key = reader.Read(*row)) i_visit(*key, reader);
  });
}

void ZORKivTreeSortFilterProxy::GetFilterInfoForColumn(const ZORUnicodeString& i_columnId, Descriptors& o_values) {
  o_values.RemoveAll();
  if (i_columnId.IsEmpty()) return;
  const std::string id = IdOf(i_columnId);
  const bool listed = _listedValues.find(id) != _listedValues.end();
  const auto checkedFound = _checkedValues.find(id);
  const KeySet* checked = listed && checkedFound != _checkedValues.end() ? checkedFound->second.get() : nullptr;
  // Duplicates are dropped as the walk meets them, so memory follows the
  // number of distinct values, not of rows.
  KeySet seen;
  _GetAllPropValuesForColumn(i_columnId,
                             [&](const ZORKivColumnValueKey& i_key, const ZORKivColumnValueKeyReader& i_reader) {
                               // Rows mostly repeat a value already listed: that look-up is inline.
                               if (seen.Contains(i_key) || !seen.Insert(i_key)) return;
                               // Without a stored filter the values all come out checked. With
                               // one, a value is checked only if its key is in the checked set:
                               // after a filter with "a" checked and "b" unchecked, a value "c"
                               // that appears later is listed with 0, which agrees with
                               // FilterAcceptsRow hiding its rows.
                               const int checkState = checked ? (checked->Contains(i_key) ? 1 : 0) : 1;
                               // The icon and text are those of the reader's latest row, so they
                               // have to be taken here, before the walk reads another one.
                               o_values.Emplace(i_columnId, i_reader.LastIcon(), i_reader.LastText(), checkState);
                             });
}

// Replaces the column's whole filter with the given list; nothing of the former list is merged in.
// An empty column id changes nothing.
void ZORKivTreeSortFilterProxy::ApplyFilterForColumn(const ZORUnicodeString& i_columnId, const Descriptors& i_values) {
  if (i_columnId.IsEmpty()) return;
  const std::string id = IdOf(i_columnId);
  if (auto found = _listedValues.find(id); found != _listedValues.end()) found->second->Clear();
  if (auto found = _checkedValues.find(id); found != _checkedValues.end()) found->second->Clear();
  bool anyUnchecked = false;
  // A single state of 0 is enough to make the column filtered. An empty list has none, so it
  // removes the filter just as a fully checked list does.
  for (const auto& value : i_values) anyUnchecked = anyUnchecked || value.checkState == 0;
  if (!anyUnchecked) {
    _filteredColumnIds.RemoveValue(i_columnId);
    // Erasing the sets leaves a pass column of this id pointing at a destroyed one until
    // _ApplyFilter rebuilds them, so that call must follow directly.
    _listedValues.erase(id);
    _checkedValues.erase(id);
    return _ApplyFilter();
  }
  // An id is kept once, at the place where it was first filtered; this order also decides the
  // completion string.
  if (!_filteredColumnIds.Locate(i_columnId)) _filteredColumnIds.Append(i_columnId);
  auto& listed = _listedValues[id];
  auto& checked = _checkedValues[id];
  // Sets from an earlier filter were emptied above and are used again; new ones are made only for
  // a column that had none.
  if (!listed) listed = std::make_unique<KeySet>();
  if (!checked) checked = std::make_unique<KeySet>();
  for (const auto& value : i_values) {
    const ZORKivColumnValueKey key = ZORKivColumnValueKey::Of(value.icon, value.text);
    listed->Insert(key);
    if (value.checkState > 0) checked->Insert(key);
  }
  _ApplyFilter();
}

void ZORKivTreeSortFilterProxy::GetFilteredColumnsIds(ZORListValZORUnicodeString& o_columnIds) {
  o_columnIds.RemoveAll();
  for (const auto& id : _filteredColumnIds) o_columnIds.Append(id);
}

// The completion string is built from the filtered column ids, not from the checked values:
// columns "A" and "B" give "_A_B", and no column gives "no_filter". The pass columns come first
// because FilterAcceptsRow reads them once filtering starts.
void ZORKivTreeSortFilterProxy::_ApplyFilter() {
  _MakePassColumns();
  ZORUnicodeString completion;
  for (const auto& id : _filteredColumnIds) completion.Append("_").Append(id);
  if (_filteredColumnIds.IsEmpty()) completion = "no_filter";
  SetFilterDisabledFlag(false);
  SetCompletionString(completion);
  Filter(false);
}

ZORUnicodeString ZORKivTreeSortFilterProxy::GetFilteredPropertyName() { return ZORUnicodeString(); }

void ZORKivTreeSortFilterProxy::Invalidate() { ZORVidMdlSortFilterProxy::Invalidate(); }

void ZORKivTreeSortFilterProxy::_MakePassColumns() {
  _passColumns.clear();
  for (const auto& id : _filteredColumnIds) {
    if (id.IsEmpty()) continue;
    const std::string key = IdOf(id);
    const auto listed = _listedValues.find(key);
    const auto checked = _checkedValues.find(key);
    // Both sets are required: a column lacking either does not take part in the filtering.
    if (listed == _listedValues.end() || checked == _checkedValues.end()) continue;
    _passColumns.emplace_back(id, checked->second.get());
  }
}

// A row must satisfy the filtered columns together: one column whose key is unchecked rejects it.
// With no pass columns, each valid introspectable row is accepted.
bool ZORKivTreeSortFilterProxy::FilterAcceptsRow(const ZORVidMdlIndex& i_index, const ZORUnicodeString&,
                                                 unsigned char& o_handled) {
  // Set before the early returns, so that rejected rows count as handled too.
  o_handled = 1;
  if (!i_index.IsValid()) return false;
  ZORISYPIntrospectable_var row(i_index.GetModel()->GetElement(i_index));
  if (!row) return false;
  for (PassColumn& column : _passColumns) {
    // A row without the column's properties is not judged by it.
    const auto key = column.reader.Read(*row);
    if (key && !column.checked->Contains(*key)) return false;
  }
  return true;
}

void ZORKivTreeSortFilterProxy::OnStructuralChangeModelEvents(ZORBaseUnknown* i_sender,
                                                              ZORVidMdlStructureChangedEventArgs* i_args) {
  if (!i_args) return Check_Pointer_Failed__("ipArgs", __FILE__, __LINE__);
  ZORSYPEvent* event = i_args->GetEvent();
  if (!event) return Check_Pointer_Failed__("pEvent", __FILE__, __LINE__);
  if (i_args->GetModifiedIndexes().IsEmpty()) return;
  // Taken before the base class runs, because the text is cleared below for some removals and has
  // to be put back.
  const ZORUnicodeString kept = GetCompletionString();
  if (event != ZORIVidMdl::PreRowsRemoved())
    return ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  bool allShown = true;
  // A source index that maps to no valid proxy index is a hidden row; one among the removed rows
  // is enough to take the path below.
  for (const ZORVidMdlIndex& index : i_args->GetModifiedIndexes())
    allShown = allShown && MapFromSource(index).IsValid();
  if (allShown) return ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  // Some rows are hidden: the base proxy sees the removal with its filter text cleared.
  SetCompletionString(ZORUnicodeString());
  ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  SetCompletionString(kept);
}
