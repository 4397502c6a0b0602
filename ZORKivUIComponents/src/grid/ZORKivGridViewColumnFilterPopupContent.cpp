#include "ZORKivGridViewColumnFilterPopupContent.h"

#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORKivGridViewColumnFilterPopupRow.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORVidCtlListView.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnFilterPopupContent, ZORVidCtl, "ZORNull")

namespace {
using Content = ZORKivGridViewColumnFilterPopupContent;

void BuildZORKivGridViewColumnFilterPopupContent(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("SourceModel", "ZORIVidMdl", true, &Content::GetSourceModel);
  io_builder.SetProperties_int("AllCheckState", "int", false, &Content::GetAllCheckState, &Content::SetAllCheckState);
  io_builder.SetProperties_int("AllMixedState", "int", false, &Content::GetAllMixedState, &Content::SetAllMixedState);
  io_builder.SetProperties_ZORUnicodeString("CompletionString", "ZORUnicodeString", false,
                                            &Content::GetCompletionString, &Content::SetCompletionString);
  io_builder.SetEventHandlers("OnFilterTextChanged", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Content::OnFilterTextChanged>);
  io_builder.SetEventHandlers("OnFilterReturnPressed", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Content::OnFilterReturnPressed>);
  io_builder.SetEventHandlers("OnFilterEscapePressed", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Content::OnFilterEscapePressed>);
  io_builder.SetEventHandlers("OnRowItemPressed", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Content::OnRowItemPressed>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Content>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivGridViewColumnFilterPopupContent, BuildZORKivGridViewColumnFilterPopupContent)

ZORKivGridViewColumnFilterPopupContent::ZORKivGridViewColumnFilterPopupContent() {
  _Init();
  SetCustomStyle("ZORKivGridViewColumnFilterPopupContent.sypstyle", "Default");
}

ZORKivGridViewColumnFilterPopupContent::~ZORKivGridViewColumnFilterPopupContent() {
  _RemoveRows();
  _listProxy = nullptr;
  _listModel = nullptr;
}

void ZORKivGridViewColumnFilterPopupContent::_Init() {
  _rowChangedHandler = ZORSYPEventHandler::Create(this, &Content::OnRowItemCheckStateChanged);
  _rowPressedHandler = ZORSYPEventHandler::Create(this, &Content::OnRowItemPressed);
}

ZORString ZORKivGridViewColumnFilterPopupContent::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

void ZORKivGridViewColumnFilterPopupContent::TemplateDataUpdated() {
  _listView = ZORSysDynamicCast<ZORVidCtlListView>(TryRetrieveSypNamedObject("FilterPopupVidCtlListView"));
}

ZORIVidMdl_var ZORKivGridViewColumnFilterPopupContent::GetSourceModel() {
  if (_listProxy && _listModel) return _listProxy.get();
  if (!_listModel) _listModel = ZORNew<ZORVidMdlStandardList>();
  if (!_listProxy) _listProxy = ZORNew<ZORVidMdlSortFilterProxy>();
  _listProxy->SetSourceModel(_listModel);
  return _listProxy.get();
}

int ZORKivGridViewColumnFilterPopupContent::_RowCount() const { return _listModel ? _listModel->GetSize() : 0; }

ZORKivGridViewColumnFilterPopupRow* ZORKivGridViewColumnFilterPopupContent::_RowAt(int i_row) const {
  return _listModel ? Row::From(_listModel->GetElementAt(i_row)) : nullptr;
}

// A new fill replaces the rows of the previous one: rows left beside the
// new ones would show stale values. A row that someone still holds no
// longer reaches this popup.
void ZORKivGridViewColumnFilterPopupContent::_RemoveRows() {
  for (int row = 0; row < _RowCount(); ++row)
    if (Row* record = _RowAt(row)) record->Detach();
  if (_listModel) _listModel->RemoveAll();
}

HRESULT ZORKivGridViewColumnFilterPopupContent::InitFilterPopupRowItems(const Descriptors& i_values) {
  _RemoveRows();
  // The filter text of an earlier fill would hide new rows whose check
  // states it never set: a fill starts with all its rows shown.
  SetCompletionString(ZORUnicodeString());
  if (_listProxy) _listProxy->SetCompletionString(ZORUnicodeString());
  if (!i_values.IsEmpty()) {
    if (!_listModel) return E_FAIL;
    _listModel->Reserve(i_values.Size());
    int index = 0;
    for (const auto& value : i_values)
      _listModel->Append(ZORNew<Row>(value, ++index, _rowChangedHandler.get(), _rowPressedHandler.get()));
    // Filled silently, told once.
    _listModel->Update(ZORVidMdlIndex());
  }
  _isUpdating = true;
  _AnnounceAllStates();
  _isUpdating = false;
  return S_OK;
}

HRESULT ZORKivGridViewColumnFilterPopupContent::RetrieveFilterPopupRowItems(Descriptors& o_values) {
  o_values.RemoveAll();
  o_values.Reserve(_RowCount());
  for (int row = 0; row < _RowCount(); ++row)
    if (const Row* record = _RowAt(row)) o_values.Append(record->GetValue());
  return S_OK;
}

template <class Visit>
void ZORKivGridViewColumnFilterPopupContent::_ForEachVisibleRow(Visit&& i_visit) {
  if (!_listProxy) return;
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int rows = _listProxy->GetRowCount(root);
  for (int row = 0; row < rows; ++row) {
    const ZORBaseUnknown_var element = _listProxy->GetElement(_listProxy->CreateIndex(row, 0, root));
    Row* record = Row::From(element.get());
    if (record && !i_visit(*record)) return;
  }
}

// Both states stop at the first row that decides them.
int ZORKivGridViewColumnFilterPopupContent::GetAllCheckState() {
  bool checked = false;
  _ForEachVisibleRow([&](const Row& i_row) { return !(checked = i_row.GetCheckState() == 1); });
  return checked ? 1 : 0;
}

// Mixed: at least one visible row checked and at least one not.
int ZORKivGridViewColumnFilterPopupContent::GetAllMixedState() {
  bool checked = false;
  bool unchecked = false;
  _ForEachVisibleRow([&](const Row& i_row) {
    (i_row.GetCheckState() == 1 ? checked : unchecked) = true;
    return !(checked && unchecked);
  });
  return checked && unchecked ? 1 : 0;
}

void ZORKivGridViewColumnFilterPopupContent::_SetVisibleCheckStates(int i_state) {
  _BeginUpdate();
  _ForEachVisibleRow([&](Row& i_row) {
    if (i_row.ChangeCheckStateQuietly(i_state)) _rowsChangedWhileUpdating = true;
    return true;
  });
  _EndUpdate();
}

void ZORKivGridViewColumnFilterPopupContent::SetAllCheckState(int i_state) {
  if (_isUpdating) return;
  _SetVisibleCheckStates(i_state);
}

void ZORKivGridViewColumnFilterPopupContent::SetAllMixedState(int i_state) {
  if (_isUpdating || i_state != 0) return;
  _SetVisibleCheckStates(1);
}

void ZORKivGridViewColumnFilterPopupContent::_BeginUpdate() {
  _isUpdating = true;
  _rowsChangedWhileUpdating = false;
}

void ZORKivGridViewColumnFilterPopupContent::_EndUpdate() {
  if (_rowsChangedWhileUpdating) _AnnounceAllStates();
  _rowsChangedWhileUpdating = false;
  _isUpdating = false;
}

void ZORKivGridViewColumnFilterPopupContent::_AnnounceAllStates() {
  ZORKivIntrospection::AnnounceProperty(this, "AllCheckState");
  ZORKivIntrospection::AnnounceProperty(this, "AllMixedState");
}

void ZORKivGridViewColumnFilterPopupContent::OnRowItemCheckStateChanged(ZORBaseUnknown* i_sender,
                                                                        ZORSYPPropertiesChangedEventArgs* i_args) {
  if (!i_sender || !i_args) return;
  if (_isUpdating) {
    // Part of a many-row change, which writes check states only: announced
    // once when it ends.
    _rowsChangedWhileUpdating = true;
    return;
  }
  if (!i_args->IsPropertyModified("CheckState")) return;
  _isUpdating = true;
  _AnnounceAllStates();
  _isUpdating = false;
}

void ZORKivGridViewColumnFilterPopupContent::OnRowItemPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs*) {
  ZORVar<ZORVidCtlListView> listView = _listView.Lock();
  if (!listView || !ZORSysDynamicCast<ZORVidWidget>(i_sender)) return;
  const ZORBaseUnknown_var item = listView->RetrieveDataItemFromViewElement(i_sender);
  if (Row* row = Row::From(item.get())) row->SetCheckState(row->GetCheckState() == 0 ? 1 : 0);
}

void ZORKivGridViewColumnFilterPopupContent::SetCompletionString(const ZORUnicodeString& i_text) {
  if (i_text == _completionString) return;
  _completionString = i_text;
  ZORKivIntrospection::AnnounceProperty(this, "CompletionString");
}

void ZORKivGridViewColumnFilterPopupContent::OnFilterTextChanged(ZORBaseUnknown*, ZORSYPEventArgs*) { _ApplyFilter(); }

void ZORKivGridViewColumnFilterPopupContent::OnFilterReturnPressed(ZORBaseUnknown*, ZORSYPEventArgs*) {}

void ZORKivGridViewColumnFilterPopupContent::OnFilterEscapePressed(ZORBaseUnknown*, ZORSYPEventArgs*) {}

void ZORKivGridViewColumnFilterPopupContent::_ApplyFilter() {
  if (!_listProxy) return;
  _listProxy->SetFilteredPropertyName("TextLabel");
  _listProxy->SetCompletionString(_completionString);
  _listProxy->Filter(false);
  const int rows = _RowCount();
  if (rows == 0) return;
  // Exactly the matching rows end checked: each row is written once, with
  // its final state, rather than unchecked and then checked again.
  std::vector<bool> shown(static_cast<std::size_t>(rows), false);
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int visible = _listProxy->GetRowCount(root);
  for (int row = 0; row < visible; ++row) {
    const int source = _listProxy->MapToSource(_listProxy->CreateIndex(row, 0, root)).GetRow();
    if (source >= 0 && source < rows) shown[static_cast<std::size_t>(source)] = true;
  }
  _BeginUpdate();
  for (int row = 0; row < rows; ++row)
    if (Row* record = _RowAt(row);
        record && record->ChangeCheckStateQuietly(shown[static_cast<std::size_t>(row)] ? 1 : 0))
      _rowsChangedWhileUpdating = true;
  _EndUpdate();
}
