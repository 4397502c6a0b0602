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
// state. The filter text shows only the rows whose "TextLabel" contains it
// (ASCII case ignored) and leaves exactly those checked. The "all" states
// are those of the shown rows; setting them changes the shown rows only.
// A change of many rows at once (the "all" box, a filter text) announces
// the "all" states once, at its end.
//
// Not supported: sorting the values; several columns in one popup.
#pragma once

#include <vector>

#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"
#include "ZORLists.h"
#include "ZORSYPDataBlock.h"
#include "ZORSYPPropertyReader.h"
#include "ZORVidCtl.h"
#include "ZORVidCtlListView.h"
#include "ZORVidMdlSortFilterProxy.h"
#include "ZORVidMdlStandardList.h"
#include "ZORWeakRef.h"

class ZORSYPPropertiesChangedEventArgs;


class ZORKivGridViewColumnFilterPopupContent : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnFilterPopupContent)
 public:
  using Descriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;

  ZORKivGridViewColumnFilterPopupContent();
  ~ZORKivGridViewColumnFilterPopupContent() override;

  // E_FAIL when "SourceModel" was never read (no list model yet) or a row
  // cannot be made; the rows kept then are those made before the failure.
  HRESULT InitFilterPopupRowItems(const Descriptors& i_values);
  // E_FAIL when the rows and the kept values differ in number (output
  // empty) or a row has no "CheckState" (output: the values read so far).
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
  void _Init();
  HRESULT _AddRow(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value);
  void _RemoveRows();
  void _ApplyFilter();
  // Reads a row's "CheckState"; false when it has none.
  bool _ReadCheckState(ZORBaseUnknown* i_row, int& o_state);
  void _SetCheckState(ZORBaseUnknown* i_row, int i_state);
  ZORBaseUnknown_var _StateBox(int i_state) const;
  // Visits the records of the rows that the list proxy shows, in order,
  // while the visitor returns true.
  template <class Visit>
  void _ForEachVisibleRow(Visit&& i_visit);
  // Many-row changes: row changes inside are announced once at the end.
  void _BeginUpdate();
  void _EndUpdate();
  void _AnnounceAllStates();

  ZORVidMdlStandardList_var _listModel;
  ZORVidMdlSortFilterProxy_var _listProxy;
  ZORWeakRef<ZORVidCtlListView> _listView;
  ZORSYPDataBlockFactory_var _factory;
  ZORSYPEventHandler_var _rowChangedHandler;
  ZORListValZORBaseUnknown_var _rowItems;
  // The records of _rowItems as the data blocks they are, in the same order:
  // many-row changes write them by slot without a cast or a name look-up.
  std::vector<ZORSYPDataBlock*> _rowRecords;
  Descriptors _descriptors;
  ZORUnicodeString _completionString;
  bool _isUpdating = false;
  bool _rowsChangedWhileUpdating = false;
  ZORSYPPropertyReader _checkStateReader{"CheckState"};
  ZORSYPPropertyValue _checkStateValue;
  ZORBaseUnknown_var _stateBoxes[2];
};

using ZORKivGridViewColumnFilterPopupContent_var = ZORVar<ZORKivGridViewColumnFilterPopupContent>;
