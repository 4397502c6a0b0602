/*
 * Ties an item view to a selection model and turns user clicks on rows into selection changes and
 * view events. A derived view passes its items model to _SetItemsModel, which wraps it in a new
 * selection model, and SetSelectionModel moves one shared handler from the old selection model to
 * the new. OnSelectionModelChanged sends the selection model's change event on as the view's own
 * SelectionChanged. The click methods first check that the user can reach the view and that the
 * row exists.
 */
#include "ZORVidCtlAbstractItemsView.h"

#include "ZORDialogUser.h"
#include "ZORIVidMdl.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidMdlSelectionModel.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlAbstractItemsView, ZORVidCtl, "ZORNull")

namespace {
using View = ZORVidCtlAbstractItemsView;

void BuildZORVidCtlAbstractItemsView(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetEvents("SelectionChanged", &View::SelectionChanged);
  io_builder.SetEvents("ItemDoubleClicked", &View::ItemDoubleClicked);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<View>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlAbstractItemsView, BuildZORVidCtlAbstractItemsView)

ZORVidCtlAbstractItemsView::~ZORVidCtlAbstractItemsView() { SetSelectionModel(nullptr); }

// The function-local static creates the event on the first call and returns that same object
// afterwards, so adding a handler and dispatching refer to one event.
ZORSYPEvent* ZORVidCtlAbstractItemsView::SelectionChanged() {
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent("SelectionChanged", 2, ZORSYPEventArgs::MetaObject(),
                                                                ZORVidCtlAbstractItemsView::MetaObject());
  return event;
}

ZORSYPEvent* ZORVidCtlAbstractItemsView::ItemDoubleClicked() {
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent("ItemDoubleClicked", 2, ZORSYPEventArgs::MetaObject(),
                                                                ZORVidCtlAbstractItemsView::MetaObject());
  return event;
}

// Level 0 or below names this class, and higher levels are passed on less one: level 2 here asks
// ZORVidCtl for level 1.
ZORString ZORVidCtlAbstractItemsView::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

void ZORVidCtlAbstractItemsView::SetSelectionModel(ZORIVidMdlSelectionModel* i_selection) {
  if (i_selection == _selection.get()) return;
  // The old model must lose the handler before _selection is overwritten, or it would go on
  // notifying this view.
  if (_selection) _selection->RemoveHandler(ZORIVidMdlSelectionModel::SelectionChanged(), _selectionHandler);
  _selection = i_selection;
  if (!_selection) return;
  // Created once and reused, because RemoveHandler has to be given the same handler that was
  // added.
  if (!_selectionHandler) _selectionHandler = ZORSYPEventHandler::Create(this, &View::OnSelectionModelChanged);
  _selection->AddHandler(ZORIVidMdlSelectionModel::SelectionChanged(), _selectionHandler);
}

void ZORVidCtlAbstractItemsView::_SetItemsModel(ZORIVidMdl* i_model) {
  // Every new items model gets a fresh selection model, so no selection carries over. The ZORNew
  // result lives until the statement ends, which keeps the pointer valid during the call.
  SetSelectionModel(i_model ? ZORNew<ZORVidMdlSelectionModel>(i_model).get() : nullptr);
}

void ZORVidCtlAbstractItemsView::OnSelectionModelChanged(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // Changes that arrive while this is set are dropped, not queued for later.
  if (_selectionEventsSuspended) return;
  Dispatch(ZORNew<ZORSYPEventArgs>(SelectionChanged()));
}

// Returns a default index if there is no model or the row is not open to the user. Callers test
// IsValid before they touch _selection, which is how they avoid a null one.
ZORVidMdlIndex ZORVidCtlAbstractItemsView::_SelectableRow(int i_row) const {
  ZORIVidMdl* model = _selection ? _selection->GetModel() : nullptr;
  if (!model || !_IsUserRow(i_row)) return {};
  return model->CreateIndex(i_row, 0, model->GetRoot());
}

bool ZORVidCtlAbstractItemsView::_IsUserRow(int i_row) const {
  return ZORDialogUser::IsReachableByUser(*this) && i_row >= 0 && i_row < GetRowCount();
}

bool ZORVidCtlAbstractItemsView::_ClickRow(int i_row) {
  const ZORVidMdlIndex index = _SelectableRow(i_row);
  return index.IsValid() && SUCCEEDED(_selection->Select(index, ZORIVidMdlSelectionModel::Replace));
}

bool ZORVidCtlAbstractItemsView::_CtrlClickRow(int i_row) {
  const ZORVidMdlIndex index = _SelectableRow(i_row);
  return index.IsValid() && SUCCEEDED(_selection->Select(index, ZORIVidMdlSelectionModel::Toggle));
}

bool ZORVidCtlAbstractItemsView::_DoubleClickRow(int i_row) {
  if (!_IsUserRow(i_row)) return false;
  // Handlers run by Select may release the last outside reference to the view, which is still
  // needed for the event below.
  ZORVar<ZORVidCtlAbstractItemsView> keepAlive(this);
  const ZORVidMdlIndex index = _SelectableRow(i_row);
  // A row that is already selected is left alone, so a double click does not reduce a multiple
  // selection to one row. Without a selection model this step is skipped and the event is still
  // fired.
  if (index.IsValid() && !_selection->IsSelected(index)) _selection->Select(index, ZORIVidMdlSelectionModel::Replace);
  // The first click's handlers may have hidden or disabled the view.
  return ZORDialogUser::FireUserEvent(*this, ItemDoubleClicked());
}
