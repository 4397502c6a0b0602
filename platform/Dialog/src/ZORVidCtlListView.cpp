/*
 * Shows the rows of an items model through widgets created on demand. SetModel leaves the old
 * model, drops its row widgets, attaches to the new one and has the base class build a matching
 * selection model. GetViewElement fills _viewElements, a cache indexed by row number, and the
 * watched model events empty it because row numbers may no longer fit. _PressRow fetches the row's
 * widget from there and dispatches RowItemPressed on it, where a handler found in the row's data
 * block may be waiting.
 */
#include "ZORVidCtlListView.h"

#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPDataBlockStandin.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlListView, ZORVidCtlAbstractItemsView, "ZORNull")

namespace {
void BuildZORVidCtlListView(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("Model", "ZORIVidMdl", false, &ZORVidCtlListView::GetModel, &ZORVidCtlListView::SetModel);
  io_builder.SetEvents("RowItemPressed", &ZORVidCtlListView::RowItemPressed);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlListView>, "ZORVidCtlAbstractItemsView");
}

ZORSYPEvent* const* ModelEvents() {
  // The order matters: _Attach and _Detach pair the handler at position i with the event at
  // position i.
  static ZORSYPEvent* const events[] = {ZORIVidMdl::RowsInserted(), ZORIVidMdl::PreRowsRemoved(),
                                        ZORIVidMdl::RowsRemoved(), ZORIVidMdl::LayoutChanged()};
  return events;
}
// Must equal the length of the array in ModelEvents. A larger value would read past its end, a
// smaller one would leave events unwatched.
constexpr int kModelEventCount = 4;
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlListView, BuildZORVidCtlListView)

ZORVidCtlListView::~ZORVidCtlListView() {
  // The model may outlive the view, so the handlers bound to this object have to go first.
  _Detach();
  _DropViewElements();
}

ZORSYPEvent* ZORVidCtlListView::RowItemPressed() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("RowItemPressed", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlListView::MetaObject());
  return event;
}

ZORString ZORVidCtlListView::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtlAbstractItemsView::GetResourceFilename(i_level - 1);
}

void ZORVidCtlListView::SetModel(ZORIVidMdl* i_model) {
  if (i_model == _model.get()) return;
  // Has to run while _model still points to the old model, since the handlers are removed from
  // there.
  _Detach();
  _DropViewElements();
  _model = i_model;
  _Attach();
  // Done before the announcement, so listeners to "Model" already find a selection model that
  // belongs to the new items. A null model clears the selection model too.
  _SetItemsModel(_model.get());
  ZOR_ANNOUNCE_PROPERTY(this, "Model");
}

void ZORVidCtlListView::_Attach() {
  if (!_model) return;
  for (int i = 0; i < kModelEventCount; ++i) {
    auto handler = ZORSYPEventHandler::Create(this, &ZORVidCtlListView::OnModelChanged);
    _model->AddHandler(ModelEvents()[i], handler.get());
    _modelHandlers.push_back(handler);
  }
}

void ZORVidCtlListView::_Detach() {
  if (_model)
    for (std::size_t i = 0; i < _modelHandlers.size(); ++i)
      _model->RemoveHandler(ModelEvents()[i], _modelHandlers[i].get());
  // Emptied even without a model, so that the next _Attach starts again at position 0.
  _modelHandlers.clear();
}

void ZORVidCtlListView::_DropViewElements() {
  for (auto& element : _viewElements)
    if (element) element->SetFather(nullptr);
  _viewElements.clear();
}

// Both the event before a removal and the one after it lead here, so a widget created between the
// two is dropped as well.
void ZORVidCtlListView::OnModelChanged(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs*) { _DropViewElements(); }

int ZORVidCtlListView::GetRowCount() const { return _model ? _model->GetRowCount(_model->GetRoot()) : 0; }

ZORVidWidget* ZORVidCtlListView::GetViewElement(int i_row) {
  if (!_model || i_row < 0 || i_row >= GetRowCount()) return nullptr;
  // The cache grows only as far as the row asked for: a first request for row 5 gives six slots,
  // with 0 to 4 still null.
  if (static_cast<int>(_viewElements.size()) <= i_row) _viewElements.resize(static_cast<std::size_t>(i_row) + 1);
  ZORVidWidget_var& element = _viewElements[static_cast<std::size_t>(i_row)];
  if (element) return element.get();
  element = ZORNew<ZORVidWidget>(this, ZORString("Row" + std::to_string(i_row)));
  ZORBaseUnknown_var item = _model->GetElement(_model->CreateIndex(i_row, 0, _model->GetRoot()));
  // Only rows whose item is a ZORSYPDataBlock can bring a handler. It is looked up once, when the
  // widget is created, and looked up again only after the cache has been emptied.
  if (auto* record = ZORSysDynamicCast<ZORSYPDataBlock>(item.get()))
    if (ZORSYPEventHandler* pressed = ZORSYPDataBlockStandin::FindEventHandler(*record, "OnRowItemPressed"))
      element->AddHandler(RowItemPressed(), pressed);
  return element.get();
}

// Finds the row by comparing pointers with the cached widgets, then asks the model for that row's
// item. A widget that has been dropped from the cache gives null.
ZORBaseUnknown_var ZORVidCtlListView::RetrieveDataItemFromViewElement(ZORBaseUnknown* i_viewElement) const {
  if (!_model || !i_viewElement) return nullptr;
  for (std::size_t row = 0; row < _viewElements.size(); ++row)
    if (_viewElements[row].get() == i_viewElement)
      return _model->GetElement(_model->CreateIndex(static_cast<int>(row), 0, _model->GetRoot()));
  return nullptr;
}

bool ZORVidCtlListView::_PressRow(int i_row) {
  if (!ZORDialogUser::IsReachableByUser(*this)) return false;
  // Held by a counted reference, because a handler may change the model and so empty the cache
  // during Dispatch.
  ZORVidWidget_var element = GetViewElement(i_row);
  if (!element) return false;
  element->Dispatch(ZORNew<ZORSYPEventArgs>(RowItemPressed()));
  return true;
}
