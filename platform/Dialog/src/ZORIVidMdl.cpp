#include "ZORIVidMdl.h"

#include "ZORSYPEvent.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_INTERFACE(ZORIVidMdl, ZORBaseUnknown, "{6C1D2E3F-4A5B-4C6D-8E9F-0A1B2C3D4E5F}")
ZOR_IMPLEMENT_CLASS(ZORVidMdlStructureChangedEventArgs, ZORSYPEventArgs, "ZORNull")

ZORVidMdlStructureChangedEventArgs::ZORVidMdlStructureChangedEventArgs(ZORSYPEvent* i_event,
                                                                       const ZORVidMdlIndex& i_parent, int i_first,
                                                                       int i_last)
    : ZORSYPEventArgs(i_event), _parent(i_parent), _first(i_first), _last(i_last) {}

ZORVidMdlIndex ZORVidMdlIndex::GetParent() const { return _model ? _model->GetParent(*this) : ZORVidMdlIndex(); }

ZORSYPEventFactory* ZORIVidMdl::GetEventFactory() {
  static ZORSYPEventFactory factory;
  return &factory;
}

namespace {
ZORSYPEvent* NewModelEvent(const char* i_name) {
  return ZORIVidMdl::GetEventFactory()->NewEvent(i_name, 1, ZORVidMdlStructureChangedEventArgs::MetaObject(),
                                                 ZORIVidMdl::MetaObject());
}
}  // namespace

ZORSYPEvent* ZORIVidMdl::PreRowsInserted() {
  static ZORSYPEvent* const event = NewModelEvent("PreRowsInserted");
  return event;
}
ZORSYPEvent* ZORIVidMdl::RowsInserted() {
  static ZORSYPEvent* const event = NewModelEvent("RowsInserted");
  return event;
}
ZORSYPEvent* ZORIVidMdl::PreRowsRemoved() {
  static ZORSYPEvent* const event = NewModelEvent("PreRowsRemoved");
  return event;
}
ZORSYPEvent* ZORIVidMdl::RowsRemoved() {
  static ZORSYPEvent* const event = NewModelEvent("RowsRemoved");
  return event;
}
ZORSYPEvent* ZORIVidMdl::LayoutChanged() {
  static ZORSYPEvent* const event = NewModelEvent("LayoutChanged");
  return event;
}

HRESULT ZORIVidMdl::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORIVidMdl::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}

void ZORIVidMdl::_SendStructureChange(ZORVidMdlStructureChangedEventArgs* i_args) {
  ZORBaseUnknown_var keepAlive(this);
  ZORSYPHandlersInspection::DispatchTo(_support, this, i_args);
}

ZORVar<ZORVidMdlStructureChangedEventArgs> ZORIVidMdl::_MakeRowsArgs(ZORSYPEvent* i_event,
                                                                     const ZORVidMdlIndex& i_parent, int i_first,
                                                                     int i_last) const {
  auto args = ZORNew<ZORVidMdlStructureChangedEventArgs>(i_event, i_parent, i_first, i_last);
  for (int row = i_first; row <= i_last; ++row) args->AddModifiedIndex(CreateIndex(row, 0, i_parent));
  return args;
}

ZORVar<ZORVidMdlStructureChangedEventArgs> ZORIVidMdl::_RemovedArgs(
    const ZORVidMdlStructureChangedEventArgs& i_before) const {
  auto args = ZORNew<ZORVidMdlStructureChangedEventArgs>(RowsRemoved(), i_before.GetParent(), i_before.GetFirst(),
                                                         i_before.GetLast());
  for (const auto& index : i_before.GetModifiedIndexes()) args->AddModifiedIndex(index);
  return args;
}

void ZORIVidMdl::_SendLayoutChanged(const ZORVidMdlIndex& i_parent) {
  auto args = ZORNew<ZORVidMdlStructureChangedEventArgs>(LayoutChanged(), i_parent, -1, -1);
  args->AddModifiedIndex(i_parent);
  _SendStructureChange(args.get());
}
