#include "ZORKivGridViewColumnFilterPopupContent.h"

#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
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
  io_builder.SetEventHandlers("OnFilterTextChanged", "ZORSYPEventArgs", &Content::OnFilterTextChanged);
  io_builder.SetEventHandlers("OnFilterReturnPressed", "ZORSYPEventArgs", &Content::OnFilterReturnPressed);
  io_builder.SetEventHandlers("OnFilterEscapePressed", "ZORSYPEventArgs", &Content::OnFilterEscapePressed);
  io_builder.SetEventHandlers("OnRowItemPressed", "ZORSYPEventArgs", &Content::OnRowItemPressed);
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
  _stateBoxes[0] = ZORBoxingOfint::Box(0);
  _stateBoxes[1] = ZORBoxingOfint::Box(1);
  _factory = ZORNew<ZORSYPDataBlockFactory>();
  _factory->AddProperty("Index", "int", 0, ZORBoxingOfint::Box(-1));
  _factory->AddProperty("CheckState", "int", 0, _stateBoxes[1]);
  _factory->AddProperty("IconVisibility", "int", 0, _stateBoxes[0]);
  _factory->AddProperty("Icon", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  _factory->AddProperty("TextLabel", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  _factory->AddEventHandler("OnRowItemPressed", ZORSYPEventHandler::Create(this, &Content::OnRowItemPressed));
  _rowChangedHandler = ZORSYPEventHandler::Create(this, &Content::OnRowItemCheckStateChanged);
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

HRESULT ZORKivGridViewColumnFilterPopupContent::_AddRow(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value) {
  if (!_listModel) return E_FAIL;
  ZORSYPDataBlock_var row = _factory ? _factory->CreateDataBlock() : nullptr;
  if (!row) return E_FAIL;
  row->SetProperty("Index", ZORBoxingOfint::Box(_rowItems.Size() + 1));
  row->SetProperty("CheckState", _StateBox(i_value.checkState));
  row->SetProperty("IconVisibility", _stateBoxes[i_value.icon.IsEmpty() ? 0 : 1]);
  row->SetProperty("Icon", ZORBoxingOfZORUnicodeString::Box(i_value.icon));
  row->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box(i_value.text));
  row->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), _rowChangedHandler);
  _rowItems.Append(ZORBaseUnknown_var(row.get()));
  _rowRecords.push_back(row.get());
  _listModel->Append(row.get());
  _listModel->Update(ZORVidMdlIndex());
  return S_OK;
}

// A new fill replaces the rows of the previous one: rows left beside the
// new ones would show stale values and make every later read-back fail.
void ZORKivGridViewColumnFilterPopupContent::_RemoveRows() {
  for (const auto& row : _rowItems)
    if (ZORISYPIntrospectable_var record(row.get()); record)
      record->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), _rowChangedHandler);
  _rowItems.RemoveAll();
  _rowRecords.clear();
  if (_listModel) _listModel->RemoveAll();
}

HRESULT ZORKivGridViewColumnFilterPopupContent::InitFilterPopupRowItems(const Descriptors& i_values) {
  _descriptors.RemoveAll();
  _RemoveRows();
  // The filter text of an earlier fill would hide new rows whose check
  // states it never set: a fill starts with all its rows shown.
  SetCompletionString(ZORUnicodeString());
  if (_listProxy) _listProxy->SetCompletionString(ZORUnicodeString());
  for (const auto& value : i_values)
    if (const HRESULT result = _AddRow(value); FAILED(result)) return result;
  _descriptors = i_values;
  _isUpdating = true;
  _AnnounceAllStates();
  _isUpdating = false;
  return S_OK;
}

bool ZORKivGridViewColumnFilterPopupContent::_ReadCheckState(ZORBaseUnknown* i_row, int& o_state) {
  if (!_checkStateReader.Read(i_row, _checkStateValue)) return false;
  o_state = _checkStateValue.kind == ZORSYPPropertyValue::Kind::Int ? _checkStateValue.intValue : 0;
  return true;
}

void ZORKivGridViewColumnFilterPopupContent::_SetCheckState(ZORBaseUnknown* i_row, int i_state) {
  const ZORBaseUnknown_var other = (i_state == 0 || i_state == 1) ? nullptr : ZORBoxingOfint::Box(i_state);
  const ZORBaseUnknown_var& box = other ? other : _stateBoxes[i_state];
  if (auto* record = ZORSysDynamicCast<ZORSYPDataBlock>(i_row)) {
    record->SetProperty("CheckState", box);
  } else if (ZORISYPIntrospectable_var introspectable(i_row); introspectable) {
    introspectable->SetProperty("CheckState", box);
  }
}

// Boxes are immutable: the rows share the two usual states.
ZORBaseUnknown_var ZORKivGridViewColumnFilterPopupContent::_StateBox(int i_state) const {
  return (i_state == 0 || i_state == 1) ? _stateBoxes[i_state] : ZORBoxingOfint::Box(i_state);
}

HRESULT ZORKivGridViewColumnFilterPopupContent::RetrieveFilterPopupRowItems(Descriptors& o_values) {
  o_values.RemoveAll();
  if (_rowItems.Size() != _descriptors.Size()) return E_FAIL;
  for (int i = 0; i < _descriptors.Size(); ++i) {
    int state = 0;
    if (!_ReadCheckState(_rowItems[i + 1].get(), state)) {
      o_values = _descriptors;
      return E_FAIL;
    }
    _descriptors[i].checkState = state;
  }
  o_values = _descriptors;
  return S_OK;
}

template <class Visit>
void ZORKivGridViewColumnFilterPopupContent::_ForEachVisibleRow(Visit&& i_visit) {
  if (!_listProxy) return;
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int rows = _listProxy->GetRowCount(root);
  for (int row = 0; row < rows; ++row) {
    ZORBaseUnknown_var record = _listProxy->GetElement(_listProxy->CreateIndex(row, 0, root));
    int state = 0;
    if (record && _ReadCheckState(record.get(), state) && !i_visit(record.get(), state)) return;
  }
}

// Both states stop at the first row that decides them.
int ZORKivGridViewColumnFilterPopupContent::GetAllCheckState() {
  bool checked = false;
  _ForEachVisibleRow([&](ZORBaseUnknown*, int i_state) { return !(checked = i_state == 1); });
  return checked ? 1 : 0;
}

// Mixed: at least one visible row checked and at least one not.
int ZORKivGridViewColumnFilterPopupContent::GetAllMixedState() {
  bool checked = false;
  bool unchecked = false;
  _ForEachVisibleRow([&](ZORBaseUnknown*, int i_state) {
    (i_state == 1 ? checked : unchecked) = true;
    return !(checked && unchecked);
  });
  return checked && unchecked ? 1 : 0;
}

void ZORKivGridViewColumnFilterPopupContent::SetAllCheckState(int i_state) {
  if (_isUpdating) return;
  _BeginUpdate();
  _ForEachVisibleRow([&](ZORBaseUnknown* i_row, int) {
    _SetCheckState(i_row, i_state);
    return true;
  });
  _EndUpdate();
}

void ZORKivGridViewColumnFilterPopupContent::SetAllMixedState(int i_state) {
  if (_isUpdating || i_state != 0) return;
  _BeginUpdate();
  _ForEachVisibleRow([&](ZORBaseUnknown* i_row, int) {
    _SetCheckState(i_row, 1);
    return true;
  });
  _EndUpdate();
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
  ZOR_ANNOUNCE_PROPERTY(this, "AllCheckState");
  ZOR_ANNOUNCE_PROPERTY(this, "AllMixedState");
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
  ZORBaseUnknown_var item = listView->RetrieveDataItemFromViewElement(i_sender);
  int state = 0;
  if (item && _ReadCheckState(item.get(), state)) _SetCheckState(item.get(), state == 0 ? 1 : 0);
}

void ZORKivGridViewColumnFilterPopupContent::SetCompletionString(const ZORUnicodeString& i_text) {
  if (i_text == _completionString) return;
  _completionString = i_text;
  ZOR_ANNOUNCE_PROPERTY(this, "CompletionString");
}

void ZORKivGridViewColumnFilterPopupContent::OnFilterTextChanged(ZORBaseUnknown*, ZORSYPEventArgs*) { _ApplyFilter(); }

void ZORKivGridViewColumnFilterPopupContent::OnFilterReturnPressed(ZORBaseUnknown*, ZORSYPEventArgs*) {}

void ZORKivGridViewColumnFilterPopupContent::OnFilterEscapePressed(ZORBaseUnknown*, ZORSYPEventArgs*) {}

void ZORKivGridViewColumnFilterPopupContent::_ApplyFilter() {
  if (!_listProxy) return;
  _listProxy->SetFilteredPropertyName("TextLabel");
  _listProxy->SetCompletionString(_completionString);
  _listProxy->Filter(false);
  // Exactly the matching rows end checked: each row is written once, with
  // its final state, rather than unchecked and then checked again.
  std::vector<bool> shown(_rowRecords.size(), false);
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int visible = _listProxy->GetRowCount(root);
  for (int row = 0; row < visible; ++row) {
    const int source = _listProxy->MapToSource(_listProxy->CreateIndex(row, 0, root)).GetRow();
    if (source >= 0 && source < static_cast<int>(shown.size())) shown[static_cast<std::size_t>(source)] = true;
  }
  if (_rowRecords.empty()) return;
  // Every row comes from _factory, declared once in _Init: one slot for all.
  const int slot = _rowRecords.front()->FindSlot("CheckState");
  _BeginUpdate();
  // A record written with its own value stays quiet; only changes are announced.
  for (std::size_t i = 0; i < _rowRecords.size(); ++i) _rowRecords[i]->SetPropertyAt(slot, _stateBoxes[shown[i] ? 1 : 0]);
  _EndUpdate();
}
