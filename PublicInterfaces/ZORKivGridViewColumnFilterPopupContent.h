// ZORKivGridViewColumnFilterPopupContent: the content of a grid column's
// filter popup: a list of the column's distinct values with check boxes, an
// "all" check box and a filter text field.
//
// The owner fills it with InitFilterPopupRowItems (one row per value
// descriptor; a new fill replaces the rows and clears the filter text of
// the previous one) and reads the user's choice back with
// RetrieveFilterPopupRowItems (every value, in the order given, with its
// row's check state). Its template (style file
// "ZORKivGridViewColumnFilterPopupContent.sypstyle", style "Default")
// shows "SourceModel" in the list view "FilterPopupVidCtlListView", binds
// the "all" box to "AllCheckState" / "AllMixedState" and the text field to
// "CompletionString", and calls "OnFilterTextChanged" when the user types.
//
// Rows are records made by a data-block factory, with "Index" (from 1),
// "CheckState", "IconVisibility", "Icon" and "TextLabel", and the handler
// "OnRowItemPressed" that the list view connects: pressing a row toggles
// its check state. The values given back are the ones given, with the
// rows' check states. The filter text shows only the rows whose
// "TextLabel" matches it (the list proxy's rule) and leaves exactly those
// checked. The "all" states are those of the shown rows; setting them
// changes the shown rows only. A change of many rows at once (the "all"
// box, a filter text) announces the "all" states once, at its end.
//
// Not supported: sorting the values; several columns in one popup.
#pragma once

#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"
#include "ZORLists.h"
#include "ZORSYPDataBlock.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtl.h"
#include "ZORVidCtlListView.h"
#include "ZORVidMdlSortFilterProxy.h"
#include "ZORVidMdlStandardList.h"
#include "ZORWeakRef.h"

class ZORSYPPropertiesChangedEventArgs;

class ZORKivGridViewColumnFilterPopupContent : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnFilterPopupContent)
 public:
  // The values of one fill, in order.
  using Descriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;

  ZORKivGridViewColumnFilterPopupContent();
  ~ZORKivGridViewColumnFilterPopupContent() override;

  // E_FAIL when there are values and "SourceModel" was never read (no list
  // model yet), or a row cannot be made; no value is kept then.
  HRESULT InitFilterPopupRowItems(const Descriptors& i_values);
  // Every value in the order given, with its row's check state; E_FAIL
  // when the rows and the values kept differ in number (output empty) or
  // a row has no "CheckState" (output: the values, states read so far).
  HRESULT RetrieveFilterPopupRowItems(Descriptors& o_values);

  // Property "SourceModel" (read-only): the list the template shows, a filter
  // proxy over the rows' list model. Both are made on the first read; the popup
  // can be filled only after it.
  ZORIVidMdl_var GetSourceModel();
  // Property "AllCheckState": 1 when at least one shown row is checked, else 0.
  // Setting it gives every shown row that check state; writes made while many
  // rows change at once do nothing.
  int GetAllCheckState();
  void SetAllCheckState(int i_state);
  // Property "AllMixedState": 1 when some shown rows are checked and some are
  // not. Setting it to 0 (the user clicking a mixed box) checks every shown
  // row; other values, and writes made while many rows change at once, do
  // nothing.
  int GetAllMixedState();
  void SetAllMixedState(int i_state);
  // Property "CompletionString": the filter text. Setting it announces a change
  // only when the text differs, and filters nothing until OnFilterTextChanged.
  const ZORUnicodeString& GetCompletionString() const { return _completionString; }
  void SetCompletionString(const ZORUnicodeString& i_text);

  // Handler "OnFilterTextChanged" (the text field): shows only the rows whose
  // "TextLabel" matches the filter text and leaves exactly those checked.
  void OnFilterTextChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // Handlers "OnFilterReturnPressed" and "OnFilterEscapePressed", which the
  // template connects to the text field: they do nothing.
  void OnFilterReturnPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterEscapePressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // The rows' handler "OnRowItemPressed", which the list view connects: toggles
  // the check state of the row that the widget i_sender shows; nothing when the
  // sender is no widget or shows no row of this popup.
  void OnRowItemPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // Called by each row's "PropertiesChanged": a change of its "CheckState"
  // announces "AllCheckState" and "AllMixedState", once at the end when many
  // rows change at once.
  void OnRowItemCheckStateChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);

  void TemplateDataUpdated() override;
  ZORString GetResourceFilename(int i_level) const override;

 private:
  void _Init();
  HRESULT _AddRow(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value);
  // The rows of an earlier fill leave the popup and no longer reach it.
  void _RemoveRows();
  void _ApplyFilter();
  // Visits the "CheckState" of the rows that the list proxy shows, in
  // order, while the visitor returns true.
  template <class Visit>
  void _ForEachVisibleRow(Visit&& i_visit);
  static int _CheckStateOf(ZORISYPIntrospectable& i_row);
  // Sets the check state of every row the proxy shows.
  void _SetVisibleCheckStates(int i_state);
  // Many-row changes: row changes inside are announced once at the end.
  void _BeginUpdate();
  void _EndUpdate();
  void _AnnounceAllStates();

  ZORUnicodeString _completionString;
  ZORVidMdlStandardList_var _listModel;
  ZORVidMdlSortFilterProxy_var _listProxy;
  ZORWeakRef<ZORVidCtlListView> _listView;
  ZORSYPDataBlockFactory_var _rowFactory;
  ZORSYPEventHandler_var _rowChangedHandler;
  ZORListValZORBaseUnknown_var _rowItems;
  Descriptors _descriptors;
  bool _isUpdating = false;
  bool _rowsChangedWhileUpdating = false;
};

using ZORKivGridViewColumnFilterPopupContent_var = ZORVar<ZORKivGridViewColumnFilterPopupContent>;
