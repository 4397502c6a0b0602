// ZORVidCtlListView: a control that shows the top-level rows of a model,
// one view element (a widget under the list view) per row.
//
// Property "Model" ("ZORIVidMdl"; null shows nothing), usually bound to a
// component's model in its template. View elements are made when first
// asked for (GetViewElement, or a user action) and dropped whenever the
// model tells of a structure change, so a large model costs nothing until
// its rows are shown. RetrieveDataItemFromViewElement gives the row element
// that a view element stands for.
//
// Row events: a row's view element fires "RowItemPressed" (ZORSYPEventArgs,
// propagation 2) when the user presses the row. When the row element is a
// data block whose factory carries a handler named "On" + the event name
// ("OnRowItemPressed"), that handler is attached to the view element, as a
// row template would connect it; it gets the view element as sender.
// Selection comes from ZORVidCtlAbstractItemsView;
// LockUnlockSelectionChangedEvent(0) suspends the view's
// "SelectionChanged" and (1) resumes it. (The user's presses:
// ZORDialogUser.h.)
//
// Not supported: columns, scrolling; child rows of a tree model.
#pragma once

#include <vector>

#include "ZORIVidMdl.h"
#include "ZORVidCtlAbstractItemsView.h"

class ZORVidMdlStructureChangedEventArgs;

class ZORVidCtlListView : public ZORVidCtlAbstractItemsView {
  ZOR_DECLARE_CLASS(ZORVidCtlListView)
 public:
  ZORVidCtlListView() = default;
  // A view with no model named i_name under i_father (null: a root).
  explicit ZORVidCtlListView(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtlAbstractItemsView(i_father, i_name) {}
  // Stops listening to the model; the view elements leave the view.
  ~ZORVidCtlListView() override;

  // "RowItemPressed" (see above): made on first use, shared by every list
  // view.
  static ZORSYPEvent* RowItemPressed();

  // "Model": the model shown, held by the view, or null. Setting another
  // one drops the view elements, gives the view a new selection model over
  // it (none for null) and announces "Model".
  ZORIVidMdl* GetModel() const { return _model.get(); }
  void SetModel(ZORIVidMdl* i_model);

  int GetRowCount() const override;
  // 0 suspends the "SelectionChanged" event, 1 resumes it.
  void LockUnlockSelectionChangedEvent(int i_unlock) { _selectionEventsSuspended = i_unlock == 0; }
  // The view element of a shown row, made on demand; null out of range.
  ZORVidWidget* GetViewElement(int i_row);
  // The row element that the view element stands for, or null.
  ZORBaseUnknown_var RetrieveDataItemFromViewElement(ZORBaseUnknown* i_viewElement) const;

  // The handler of the model's structure events (the view adds it itself):
  // drops every view element, to be made again when asked for.
  void OnModelChanged(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args);
  // "ZORVidCtlListView" at level 0 (or less), the items view's answer for
  // level - 1 above it.
  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _PressRow(int i_row);
  void _Attach();
  void _Detach();
  void _DropViewElements();

  ZORIVidMdl_var _model;
  std::vector<ZORSYPEventHandler_var> _modelHandlers;
  std::vector<ZORVidWidget_var> _viewElements;  // by row; null until made
};

using ZORVidCtlListView_var = ZORVar<ZORVidCtlListView>;
