#include "ZORKivTreeSortFilterProxy.h"

#include <charconv>
#include <cstdio>

#include "ZORCheck.h"
#include "ZORICkeParm.h"
#include "ZORKivValueKeySet.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORKivTreeSortFilterProxy, ZORVidMdlSortFilterProxy, "ZORNull")

namespace {
constexpr std::string_view kIconSuffix = "_Icon";

std::string IconPropertyName(std::string_view i_columnId) {
  std::string name(i_columnId);
  name.append(kIconSuffix);
  return name;
}
}  // namespace

ZORKivTreeSortFilterProxy::PassColumn::PassColumn(std::string_view i_id, const KeySet* i_checked)
    : value(i_id), icon(IconPropertyName(i_id)), checked(i_checked) {}

ZORKivTreeSortFilterProxy::ZORKivTreeSortFilterProxy() = default;

ZORKivTreeSortFilterProxy::~ZORKivTreeSortFilterProxy() {
  _passColumns.clear();
  _listedValues.clear();
  _checkedValues.clear();
  _filteredColumnIds.RemoveAll();
}

bool ZORKivTreeSortFilterProxy::AppendValueText(const ZORSYPPropertyValue& i_value, std::string& o_text) {
  char digits[32];
  switch (i_value.kind) {
    case ZORSYPPropertyValue::Kind::Text:
      o_text.append(i_value.TextView());
      return true;
    case ZORSYPPropertyValue::Kind::Int: {
      const auto end = std::to_chars(digits, digits + sizeof digits, i_value.intValue).ptr;
      o_text.append(digits, end);
      return true;
    }
    case ZORSYPPropertyValue::Kind::Double: {
      const int length = std::snprintf(digits, sizeof digits, "%g", i_value.doubleValue);
      if (length > 0) o_text.append(digits, static_cast<std::size_t>(length));
      return true;
    }
    case ZORSYPPropertyValue::Kind::Object: {
      ZORICkeParm_var parameter(i_value.object.get());
      if (!parameter) return false;
      o_text.append(parameter->GetValueText().View());
      return true;
    }
    default:
      return false;
  }
}

bool ZORKivTreeSortFilterProxy::_IsIntrospectable(ZORBaseUnknown* i_element) {
  if (!i_element) return false;
  // Being introspectable is a matter of class: decide it once per class.
  const ZORMetaClass* elementClass = i_element->GetMetaObject();
  if (elementClass != _lastClass) {
    _lastClass = elementClass;
    _lastIntrospectable = ZORSYPPropertyReader::IsIntrospectable(i_element);
  }
  return _lastIntrospectable;
}

bool ZORKivTreeSortFilterProxy::_ReadValueKey(ZORBaseUnknown* i_element, ZORSYPPropertyReader& io_value,
                                              ZORSYPPropertyReader& io_icon) {
  if (!io_icon.Read(i_element, _icon) || !io_value.Read(i_element, _cell)) return false;
  _iconText = _icon.TextView();
  if (_cell.kind == ZORSYPPropertyValue::Kind::Text) {
    _valueText = _cell.TextView();  // no copy of a text cell
    return true;
  }
  _text.clear();
  AppendValueText(_cell, _text);
  _valueText = _text;
  return true;
}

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
// properties of the column, with its icon in _iconText and its text in _valueText.
template <class Visit>
void ZORKivTreeSortFilterProxy::_GetAllPropValuesForColumn(const ZORUnicodeString& i_columnId, Visit&& i_visit) {
  ZORIVidMdl* model = GetSourceModel();
  if (!model) return;
  ZORSYPPropertyReader value(i_columnId.View());
  ZORSYPPropertyReader icon(IconPropertyName(i_columnId.View()));
  _GetAllIndexesFromThisRoot(model, model->GetRoot(0), [&](const ZORVidMdlIndex& i_index) {
    ZORBaseUnknown_var element = model->GetElement(i_index);
    if (!_IsIntrospectable(element.get())) return;
    if (_ReadValueKey(element.get(), value, icon)) i_visit();
  });
}

void ZORKivTreeSortFilterProxy::GetFilterInfoForColumn(const ZORUnicodeString& i_columnId, Descriptors& o_values) {
  o_values.RemoveAll();
  if (i_columnId.IsEmpty()) return;
  const bool listed = _listedValues.find(i_columnId.View()) != _listedValues.end();
  const auto checkedFound = _checkedValues.find(i_columnId.View());
  const KeySet* checked = listed && checkedFound != _checkedValues.end() ? checkedFound->second.get() : nullptr;
  // Duplicates are dropped as the walk meets them, so memory follows the
  // number of distinct values, not of rows.
  KeySet seen;
  _GetAllPropValuesForColumn(i_columnId, [&] {
    if (!seen.Insert(_iconText, _valueText)) return;
    const int checkState = checked ? (checked->Contains(_iconText, _valueText) ? 1 : 0) : 1;
    o_values.Emplace(i_columnId, ZORUnicodeString(_iconText), ZORUnicodeString(_valueText), checkState);
  });
}

void ZORKivTreeSortFilterProxy::ApplyFilterForColumn(const ZORUnicodeString& i_columnId, const Descriptors& i_values) {
  if (i_columnId.IsEmpty()) return;
  const std::string id(i_columnId.View());
  _passStale = true;  // the sets change below
  if (auto found = _listedValues.find(id); found != _listedValues.end()) found->second->Clear();
  if (auto found = _checkedValues.find(id); found != _checkedValues.end()) found->second->Clear();
  bool anyUnchecked = false;
  for (const auto& value : i_values) anyUnchecked = anyUnchecked || value.checkState == 0;
  if (!anyUnchecked) {
    _filteredColumnIds.RemoveValue(i_columnId);
    _listedValues.erase(id);
    _checkedValues.erase(id);
    return _ApplyFilter();
  }
  if (!_filteredColumnIds.Locate(i_columnId)) _filteredColumnIds.Append(i_columnId);
  auto& listed = _listedValues[id];
  auto& checked = _checkedValues[id];
  if (!listed) listed = std::make_unique<KeySet>();
  if (!checked) checked = std::make_unique<KeySet>();
  for (const auto& value : i_values) {
    listed->Insert(value.icon.View(), value.text.View());
    if (value.checkState > 0) checked->Insert(value.icon.View(), value.text.View());
  }
  _ApplyFilter();
}

void ZORKivTreeSortFilterProxy::GetFilteredColumnsIds(ZORListValZORUnicodeString& o_columnIds) {
  o_columnIds.RemoveAll();
  for (const auto& id : _filteredColumnIds) o_columnIds.Append(id);
}

void ZORKivTreeSortFilterProxy::_ApplyFilter() {
  ZORUnicodeString completion;
  for (const auto& id : _filteredColumnIds) completion.Append("_").Append(id);
  if (_filteredColumnIds.IsEmpty()) completion = "no_filter";
  _passStale = true;
  SetFilterDisabledFlag(false);
  SetCompletionString(completion);
  Filter(false);
}

ZORUnicodeString ZORKivTreeSortFilterProxy::GetFilteredPropertyName() { return ZORUnicodeString(); }

void ZORKivTreeSortFilterProxy::Invalidate() { ZORVidMdlSortFilterProxy::Invalidate(); }

void ZORKivTreeSortFilterProxy::_BeginFilterPass() {
  _passColumns.clear();
  for (const auto& id : _filteredColumnIds) {
    if (id.IsEmpty()) continue;
    const auto listed = _listedValues.find(id.View());
    const auto checked = _checkedValues.find(id.View());
    if (listed == _listedValues.end() || checked == _checkedValues.end()) continue;
    _passColumns.emplace_back(id.View(), checked->second.get());
  }
  _passStale = false;
}

bool ZORKivTreeSortFilterProxy::FilterAcceptsRow(const ZORVidMdlIndex& i_index, const ZORUnicodeString&,
                                                 unsigned char& o_handled) {
  o_handled = 1;
  if (!i_index.IsValid()) return false;
  ZORBaseUnknown_var element = i_index.GetModel()->GetElement(i_index);
  if (!_IsIntrospectable(element.get())) return false;
  if (_passStale) _BeginFilterPass();
  for (PassColumn& column : _passColumns) {
    // A row without the column's properties is not judged by it.
    if (!_ReadValueKey(element.get(), column.value, column.icon)) continue;
    if (!column.checked->Contains(_iconText, _valueText)) return false;
  }
  return true;
}

void ZORKivTreeSortFilterProxy::OnStructuralChangeModelEvents(ZORBaseUnknown* i_sender,
                                                              ZORVidMdlStructureChangedEventArgs* i_args) {
  if (!i_args) return Check_Pointer_Failed__("ipArgs", __FILE__, __LINE__);
  ZORSYPEvent* event = i_args->GetEvent();
  if (!event) return Check_Pointer_Failed__("pEvent", __FILE__, __LINE__);
  if (i_args->GetModifiedIndexes().IsEmpty()) return;
  const ZORUnicodeString kept = GetCompletionString();
  if (event != ZORIVidMdl::PreRowsRemoved()) return ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  bool allShown = true;
  for (const ZORVidMdlIndex& index : i_args->GetModifiedIndexes()) allShown = allShown && MapFromSource(index).IsValid();
  if (allShown) return ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  // Some rows are hidden: the base proxy sees the removal with its filter text cleared.
  SetCompletionString(ZORUnicodeString());
  ZORVidMdlSortFilterProxy::OnStructuralChangeModelEvents(i_sender, i_args);
  SetCompletionString(kept);
}
