/*
 * Backs a popup that lists a column's values as checkable rows, with a filter text and check-all
 * states. InitFilterPopupRowItems makes a record of each descriptor and puts it in a list model;
 * views see that model through the proxy from GetSourceModel, and RetrieveFilterPopupRowItems
 * copies the check states back into the descriptors. GetSourceModel creates the list model, so it
 * has to run before the first fill that has values. The check-all states are not stored but
 * computed from the rows the proxy shows. While _isUpdating is set, their setters ignore writes
 * and row changes are only noted.
 */
#include "ZORKivGridViewColumnFilterPopupContent.h"

#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORVidCtlListView.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnFilterPopupContent, ZORVidCtl, "ZORNull")

namespace {
using Content = ZORKivGridViewColumnFilterPopupContent;

void BuildZORKivGridViewColumnFilterPopupContent(ZORSYPMetaClassBuilder& io_builder) {
  // Registered without a setter: bindings can read the model but not replace it.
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

// Check states are written to many rows at once: one box of each state
// serves them all (a box is a value, the rows keep their own copy).
ZORBaseUnknown_var BoxOfState(int i_state) {
  static const ZORBaseUnknown_var unchecked = ZORBoxingOfint::Box(0);
  static const ZORBaseUnknown_var checked = ZORBoxingOfint::Box(1);
  // Only 0 and 1 have a shared box; another state gets a new one on each call.
  if (i_state == 0 || i_state == 1) return i_state == 0 ? unchecked : checked;
  return ZORBoxingOfint::Box(i_state);
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivGridViewColumnFilterPopupContent, BuildZORKivGridViewColumnFilterPopupContent)

ZORKivGridViewColumnFilterPopupContent::ZORKivGridViewColumnFilterPopupContent() {
  _Init();
  SetCustomStyle("ZORKivGridViewColumnFilterPopupContent.sypstyle", "Default");
}

ZORKivGridViewColumnFilterPopupContent::~ZORKivGridViewColumnFilterPopupContent() {
  // Records may be held elsewhere and outlive the popup, so its handler has to come off them
  // before it is gone.
  _RemoveRows();
  _listProxy = nullptr;
  _listModel = nullptr;
}

// The row records' properties and the handler their template calls.
void ZORKivGridViewColumnFilterPopupContent::_Init() {
  // These defaults hold only until _AddRow overwrites all five properties of a new record.
  _rowFactory = ZORNew<ZORSYPDataBlockFactory>();
  _rowFactory->AddProperty("Index", "int", 0, ZORBoxingOfint::Box(-1));
  _rowFactory->AddProperty("CheckState", "int", 0, ZORBoxingOfint::Box(1));
  _rowFactory->AddProperty("IconVisibility", "int", 0, ZORBoxingOfint::Box(0));
  _rowFactory->AddProperty("Icon", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  _rowFactory->AddProperty("TextLabel", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  _rowFactory->AddEventHandler("OnRowItemPressed", ZORSYPEventHandler::Create(this, &Content::OnRowItemPressed));
  // Kept as a member because _RemoveRows must hand back the very handler object that _AddRow
  // attached.
  _rowChangedHandler = ZORSYPEventHandler::Create(this, &Content::OnRowItemCheckStateChanged);
}

ZORString ZORKivGridViewColumnFilterPopupContent::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

void ZORKivGridViewColumnFilterPopupContent::TemplateDataUpdated() {
  _listView = ZORSysDynamicCast<ZORVidCtlListView>(TryRetrieveSypNamedObject("FilterPopupVidCtlListView"));
}

// Both models are made on first demand, and later calls give the same proxy. _RemoveRows exchanges
// the list model beneath it, so a view bound to the proxy need not be bound again.
ZORIVidMdl_var ZORKivGridViewColumnFilterPopupContent::GetSourceModel() {
  if (_listProxy && _listModel) return _listProxy.get();
  if (!_listModel) _listModel = ZORNew<ZORVidMdlStandardList>();
  if (!_listProxy) _listProxy = ZORNew<ZORVidMdlSortFilterProxy>();
  _listProxy->SetSourceModel(_listModel);
  return _listProxy.get();
}

// A new fill replaces the rows of the previous one: rows left beside the
// new ones would show stale values and could never be given back. The
// list model holds its rows for good, so a new one takes the new rows.
void ZORKivGridViewColumnFilterPopupContent::_RemoveRows() {
  // Emptied even when there are no rows, since RetrieveFilterPopupRowItems takes unequal counts as
  // a failure.
  _descriptors.RemoveAll();
  if (_rowItems.IsEmpty()) return;
  for (const ZORBaseUnknown_var& item : _rowItems)
    if (ZORISYPIntrospectable_var record(item.get()); record)
      record->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), _rowChangedHandler.get());
  _rowItems.RemoveAll();
  if (!_listModel) return;
  _listModel = ZORNew<ZORVidMdlStandardList>();
  if (_listProxy) _listProxy->SetSourceModel(_listModel);
}

HRESULT ZORKivGridViewColumnFilterPopupContent::_AddRow(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value) {
  if (!_listModel) return E_FAIL;
  ZORSYPDataBlock_var record = _rowFactory->CreateDataBlock();
  if (!record) return E_FAIL;
  // The index counts from 1: the record is not yet in _rowItems, so the first one gets 0 + 1.
  record->SetProperty("Index", ZORBoxingOfint::Box(_rowItems.Size() + 1));
  record->SetProperty("CheckState", BoxOfState(i_value.checkState));
  record->SetProperty("IconVisibility", BoxOfState(i_value.icon.IsEmpty() ? 0 : 1));
  record->SetProperty("Icon", ZORBoxingOfZORUnicodeString::Box(i_value.icon));
  record->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box(i_value.text));
  // Attached only after the initial values are set, so that filling a record does not count as a
  // change of its check state.
  record->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), _rowChangedHandler.get());
  // The record takes the same position in _rowItems and in the list model. _ApplyFilter relies on
  // this when it uses a source row number to find a record.
  _rowItems.Append(record.get());
  _listModel->Append(record.get());
  _listModel->Update(ZORVidMdlIndex());
  return S_OK;
}

HRESULT ZORKivGridViewColumnFilterPopupContent::InitFilterPopupRowItems(const Descriptors& i_values) {
  _RemoveRows();
  // The filter text of an earlier fill would hide new rows whose check
  // states it never set: a fill starts with all its rows shown.
  SetCompletionString(ZORUnicodeString());
  // SetCompletionString changes only the popup's own text; the proxy keeps a separate one, which
  // would go on filtering.
  if (_listProxy) _listProxy->SetCompletionString(ZORUnicodeString());
  for (const auto& value : i_values)
    if (const HRESULT result = _AddRow(value); FAILED(result)) return result;
  // Set only once every row is in. If the third of five fails, two rows stand against no
  // descriptors, and RetrieveFilterPopupRowItems gives E_FAIL.
  _descriptors = i_values;
  // A control bound to these states may write the value back on the announcement; with the flag
  // set, the setters ignore it.
  _isUpdating = true;
  _AnnounceAllStates();
  _isUpdating = false;
  return S_OK;
}

HRESULT ZORKivGridViewColumnFilterPopupContent::RetrieveFilterPopupRowItems(Descriptors& o_values) {
  o_values.RemoveAll();
  if (_rowItems.Size() != _descriptors.Size()) return E_FAIL;
  for (int row = 0; row < _descriptors.Size(); ++row) {
    // _rowItems is indexed from 1 and _descriptors from 0, so descriptor 0 belongs to item 1.
    ZORISYPIntrospectable_var record(_rowItems[row + 1].get());
    const ZORBaseUnknown_var state = record ? record->GetProperty("CheckState") : nullptr;
    if (!state) {
      // The caller still gets the descriptors: rows before this one have their current state, this
      // one and later ones the state stored before.
      o_values = _descriptors;
      return E_FAIL;
    }
    int checkState = 0;
    if (FAILED(ZORBoxingOfint::Unbox(state, checkState))) checkState = 0;
    _descriptors[row].checkState = checkState;
  }
  o_values = _descriptors;
  return S_OK;
}

int ZORKivGridViewColumnFilterPopupContent::_CheckStateOf(ZORISYPIntrospectable& i_row) {
  int state = 0;
  if (FAILED(ZORBoxingOfint::Unbox(i_row.GetProperty("CheckState"), state))) state = 0;
  return state;
}

// Visits the rows that pass the proxy's filter, in the proxy's order, until the visitor returns
// false. Without a proxy nothing is visited, and both check-all states read as 0.
template <class Visit>
void ZORKivGridViewColumnFilterPopupContent::_ForEachVisibleRow(Visit&& i_visit) {
  if (!_listProxy) return;
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int rows = _listProxy->GetRowCount(root);
  for (int row = 0; row < rows; ++row) {
    ZORISYPIntrospectable_var record(_listProxy->GetElement(_listProxy->CreateIndex(row, 0, root)));
    const ZORBaseUnknown_var state = record ? record->GetProperty("CheckState") : nullptr;
    if (!state) continue;  // no row of this popup
    int checkState = 0;
    if (FAILED(ZORBoxingOfint::Unbox(state, checkState))) checkState = 0;
    if (!i_visit(*record, checkState)) return;
  }
}

// Both states stop at the first row that decides them.
int ZORKivGridViewColumnFilterPopupContent::GetAllCheckState() {
  bool checked = false;
  // The assignment inside the negation records the state and stops at the first checked row. One
  // checked row is enough: states 0, 1, 0 give 1 here and also 1 for the mixed state, while 1, 1,
  // 1 give 1 and 0.
  _ForEachVisibleRow([&](ZORISYPIntrospectable&, int i_state) { return !(checked = i_state == 1); });
  return checked ? 1 : 0;
}

// Mixed: at least one visible row checked and at least one not.
int ZORKivGridViewColumnFilterPopupContent::GetAllMixedState() {
  bool checked = false;
  bool unchecked = false;
  // Any state other than 1 counts as unchecked. With 1, 1, 0 the third row settles the answer.
  _ForEachVisibleRow([&](ZORISYPIntrospectable&, int i_state) {
    (i_state == 1 ? checked : unchecked) = true;
    return !(checked && unchecked);
  });
  return checked && unchecked ? 1 : 0;
}

// Rows hidden by the filter keep their state. The update bracket turns the many row changes into
// one announcement.
void ZORKivGridViewColumnFilterPopupContent::_SetVisibleCheckStates(int i_state) {
  _BeginUpdate();
  const ZORBaseUnknown_var state = BoxOfState(i_state);
  _ForEachVisibleRow([&](ZORISYPIntrospectable& i_row, int) {
    i_row.SetProperty("CheckState", state);
    return true;
  });
  _EndUpdate();
}

void ZORKivGridViewColumnFilterPopupContent::SetAllCheckState(int i_state) {
  if (_isUpdating) return;
  _SetVisibleCheckStates(i_state);
}

// Only a write of 0 has an effect: leaving the mixed state checks all visible rows.
void ZORKivGridViewColumnFilterPopupContent::SetAllMixedState(int i_state) {
  if (_isUpdating || i_state != 0) return;
  _SetVisibleCheckStates(1);
}

// Each call needs a matching _EndUpdate, and pairs must not be nested: there is no counter, so an
// inner end would clear the flag for the outer one.
void ZORKivGridViewColumnFilterPopupContent::_BeginUpdate() {
  _isUpdating = true;
  _rowsChangedWhileUpdating = false;
}

void ZORKivGridViewColumnFilterPopupContent::_EndUpdate() {
  // Announced before the flag is cleared, so values written back by bound controls are still
  // ignored. If no row reported a change, nothing is announced.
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
  if (!i_sender || !i_args || !i_args->IsPropertyModified("CheckState")) return;
  if (_isUpdating) {
    // Part of a many-row change: announced once when it ends.
    _rowsChangedWhileUpdating = true;
    return;
  }
  // A single row changed, so the states are announced at once, with the flag set against values
  // written back.
  _isUpdating = true;
  _AnnounceAllStates();
  _isUpdating = false;
}

void ZORKivGridViewColumnFilterPopupContent::OnRowItemPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs*) {
  ZORVar<ZORVidCtlListView> listView = _listView.Lock();
  // The sender is the pressed view element, not the record; the list view finds the record that
  // the element shows.
  if (!listView || !ZORSysDynamicCast<ZORVidWidget>(i_sender)) return;
  ZORISYPIntrospectable_var record(listView->RetrieveDataItemFromViewElement(i_sender));
  if (!record || !record->GetProperty("CheckState")) return;
  // 0 becomes 1 and any other state becomes 0. The write reaches OnRowItemCheckStateChanged
  // through the handler on the record, which announces the check-all states.
  record->SetProperty("CheckState", BoxOfState(_CheckStateOf(*record) == 0 ? 1 : 0));
}

// Stores and announces the text only; the rows are filtered when OnFilterTextChanged calls
// _ApplyFilter.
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
  const int rows = _rowItems.Size();
  if (rows == 0) return;
  // Exactly the matching rows end checked: each row is written once, with
  // its final state, rather than unchecked and then checked again.
  std::vector<char> shown(static_cast<std::size_t>(rows), 0);
  const ZORVidMdlIndex root = _listProxy->GetRoot();
  const int visible = _listProxy->GetRowCount(root);
  for (int row = 0; row < visible; ++row) {
    // The proxy's row numbers count only visible rows, so each is mapped back to its row in the
    // list model. If source rows 1 and 2 of three are visible, shown becomes 0, 1, 1 and row 0
    // ends unchecked.
    const int source = _listProxy->MapToSource(_listProxy->CreateIndex(row, 0, root)).GetRow();
    // The range test keeps a row outside the counted ones from writing past the end of shown.
    if (source >= 0 && source < rows) shown[static_cast<std::size_t>(source)] = 1;
  }
  // Opened only after the visible rows are collected; from here the row handler just notes that
  // something changed.
  _BeginUpdate();
  const ZORBaseUnknown_var checked = BoxOfState(1);
  const ZORBaseUnknown_var unchecked = BoxOfState(0);
  // The rows are records that _AddRow made with this popup's factory, and
  // nothing else: each is a data block, introspectable itself.
  // A handler of a row may change the rows: they are counted each time.
  for (int row = 0; row < rows && row < _rowItems.Size(); ++row)
    static_cast<ZORSYPDataBlock*>(_rowItems.begin()[row].get())
        ->SetProperty("CheckState", shown[static_cast<std::size_t>(row)] ? checked : unchecked);
  // The states are now read from the filtered rows: with matches, all of them checked,
  // AllCheckState is 1 and AllMixedState 0; with no match both are 0.
  _EndUpdate();
}
