// ZORKivGridViewColumnFilterPopupContent: the content of a grid column's
// filter popup: a list of the column's distinct values with check boxes, an
// "all" check box and a filter text field.
//
// The owner fills it with InitFilterPopupRowItems (one row per value
// descriptor; a new fill replaces the rows and clears the filter text of
// the previous one) and reads
// the user's choice back with RetrieveFilterPopupRowItems (every value, in
// the order given, with its row's check state). Its template (style file
// "ZORKivGridViewColumnFilterPopupContent.sypstyle", style "Default")
// shows "SourceModel" in the list view "FilterPopupVidCtlListView", binds
// the "all" box to "AllCheckState" / "AllMixedState" and the text field to
// "CompletionString", and calls "OnFilterTextChanged" when the user types.
//
// Rows are records with "Index" (from 1), "CheckState", "IconVisibility",
// "Icon" and "TextLabel"; pressing a row in the list toggles its check
// state. Each row is held once, by the list model, and carries the value
// it stands for: the values given back are read from the rows. The filter
// text shows only the rows whose "TextLabel" contains it (ASCII case
// ignored) and leaves exactly those checked. The "all" states are those of
// the shown rows; setting them changes the shown rows only. A change of
// many rows at once (the "all" box, a filter text) announces the "all"
// states once, at its end.
//
// Not supported: sorting the values; several columns in one popup.
#pragma once

#include "ZORISYPIntrospectable.h"  // the rows that "SourceModel" shows are read through it
#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtl.h"
#include "ZORVidCtlListView.h"
#include "ZORVidMdlSortFilterProxy.h"
#include "ZORVidMdlStandardList.h"
#include "ZORWeakRef.h"

class ZORKivGridViewColumnFilterPopupRow;
class ZORSYPPropertiesChangedEventArgs;

class ZORKivGridViewColumnFilterPopupContent : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnFilterPopupContent)
 public:
  using Descriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;

  ZORKivGridViewColumnFilterPopupContent();
  ~ZORKivGridViewColumnFilterPopupContent() override;

  // E_FAIL when there are values and "SourceModel" was never read (no list
  // model yet); no row is kept then.
  HRESULT InitFilterPopupRowItems(const Descriptors& i_values);
  // Every row's value in the order given, with the row's check state;
  // S_OK (the rows and their values are one, so they always agree).
  HRESULT RetrieveFilterPopupRowItems(Descriptors& o_values);

  ZORIVidMdl_var GetSourceModel();
  int GetAllCheckState();
  void SetAllCheckState(int i_state);
  int GetAllMixedState();
  void SetAllMixedState(int i_state);
  const ZORUnicodeString& GetCompletionString() const { return _completionString; }
  void SetCompletionString(const ZORUnicodeString& i_text);

  void OnFilterTextChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterReturnPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnFilterEscapePressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnRowItemPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnRowItemCheckStateChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);

  void TemplateDataUpdated() override;
  ZORString GetResourceFilename(int i_level) const override;

 private:
  using Row = ZORKivGridViewColumnFilterPopupRow;
  void _Init();
  void _RemoveRows();
  void _ApplyFilter();
  int _RowCount() const;
  // The row at a position of the list model (not of the proxy), or null.
  Row* _RowAt(int i_row) const;
  // Visits the rows that the list proxy shows, in order, while the visitor
  // returns true.
  template <class Visit>
  void _ForEachVisibleRow(Visit&& i_visit);
  // Sets the check state of every row the proxy shows.
  void _SetVisibleCheckStates(int i_state);
  // Many-row changes: row changes inside are announced once at the end.
  void _BeginUpdate();
  void _EndUpdate();
  void _AnnounceAllStates();

  ZORVidMdlStandardList_var _listModel;  // the rows, each held here only
  ZORVidMdlSortFilterProxy_var _listProxy;
  ZORWeakRef<ZORVidCtlListView> _listView;
  ZORSYPEventHandler_var _rowChangedHandler;
  ZORSYPEventHandler_var _rowPressedHandler;
  ZORUnicodeString _completionString;
  bool _isUpdating = false;
  bool _rowsChangedWhileUpdating = false;
};

using ZORKivGridViewColumnFilterPopupContent_var = ZORVar<ZORKivGridViewColumnFilterPopupContent>;
