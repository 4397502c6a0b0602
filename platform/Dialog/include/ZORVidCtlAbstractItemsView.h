// ZORVidCtlAbstractItemsView: the base of the controls that show the rows
// of a model and let the user select them (list views and their kinds).
//
// Selection. The view keeps a selection model over the model it shows,
// made anew whenever the model changes (none without a model);
// SetSelectionModel replaces it, or removes it with null (a view without
// selection). Each change of the selection, by the user or by code, fires
// the view's "SelectionChanged" (ZORSYPEventArgs, propagation 2), unless
// the selection-changed event is suspended (ZORVidCtlListView::
// LockUnlockSelectionChangedEvent): changes made meanwhile are not told
// later. A double-click on a row fires "ItemDoubleClicked"
// (ZORSYPEventArgs, propagation 2). (The user's clicks: ZORDialogUser.h.)
#pragma once

#include "ZORIVidMdlSelectionModel.h"
#include "ZORVidCtl.h"

class ZORIVidMdl;

class ZORVidCtlAbstractItemsView : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlAbstractItemsView)
 public:
  ZORVidCtlAbstractItemsView() = default;
  // A view with no model and no selection model, named i_name under
  // i_father (null: a root).
  explicit ZORVidCtlAbstractItemsView(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}
  // Stops listening to its selection model and releases it.
  ~ZORVidCtlAbstractItemsView() override;

  // The view events of the same names (see above): each made on first use,
  // shared by every view.
  static ZORSYPEvent* SelectionChanged();
  static ZORSYPEvent* ItemDoubleClicked();

  // The selection model, or null when the view has none.
  ZORIVidMdlSelectionModel_var GetSelectionModel() const { return _selection; }
  void SetSelectionModel(ZORIVidMdlSelectionModel* i_selection);

  // The number of top-level rows shown.
  virtual int GetRowCount() const { return 0; }

  // The handler of the selection model's "SelectionChanged" (the view adds
  // it itself): fires the view's own, unless that event is suspended.
  void OnSelectionModelChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // "ZORVidCtlAbstractItemsView" at level 0 (or less), the control's
  // answer for level - 1 above it.
  ZORString GetResourceFilename(int i_level) const override;

 protected:
  // A view gives the model it now shows: a new selection model follows it.
  void _SetItemsModel(ZORIVidMdl* i_model);
  // Whether selection changes are told as "SelectionChanged".
  bool _selectionEventsSuspended = false;

 private:
  friend class ZORDialogUser;
  bool _ClickRow(int i_row);
  bool _CtrlClickRow(int i_row);
  bool _DoubleClickRow(int i_row);
  bool _IsUserRow(int i_row) const;
  // The row's index when the user can act on it and select it, else invalid.
  ZORVidMdlIndex _SelectableRow(int i_row) const;

  ZORIVidMdlSelectionModel_var _selection;
  ZORSYPEventHandler_var _selectionHandler;
};

using ZORVidCtlAbstractItemsView_var = ZORVar<ZORVidCtlAbstractItemsView>;
