/*
 * Makes the structure events that models share and carries them to a model's handlers. Row changes
 * go through _MakeRowsArgs, and _RemovedArgs turns the arguments of a coming removal into those of
 * the finished one. Layout changes take a shorter path that reuses argument objects, since they
 * can be sent very often. Both kinds end in _SendStructureChange, which delivers to the handlers
 * kept in the model's own _support.
 */
#include "ZORIVidMdl.h"

#include "ZORFirstThread.h"
#include "ZORObjectInspector.h"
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
  // Made on the first call and then shared by the models, so an event can be recognised by its
  // address, as _SendLayoutChanged does.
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
  // A handler may drop the last other reference to this model; without this one, _support could be
  // destroyed in the middle of the delivery.
  ZORBaseUnknown_var keepAlive(this);
  ZORSYPHandlersInspection::DispatchTo(_support, this, i_args);
}

ZORVar<ZORVidMdlStructureChangedEventArgs> ZORIVidMdl::_MakeRowsArgs(ZORSYPEvent* i_event,
                                                                     const ZORVidMdlIndex& i_parent, int i_first,
                                                                     int i_last) const {
  auto args = ZORNew<ZORVidMdlStructureChangedEventArgs>(i_event, i_parent, i_first, i_last);
  // Both ends are included: rows 2 to 4 give three indexes, and a last row below the first gives
  // none. CreateIndex answers for the rows as they are at this moment.
  for (int row = i_first; row <= i_last; ++row) args->AddModifiedIndex(CreateIndex(row, 0, i_parent));
  return args;
}

ZORVar<ZORVidMdlStructureChangedEventArgs> ZORIVidMdl::_RemovedArgs(
    const ZORVidMdlStructureChangedEventArgs& i_before) const {
  auto args = ZORNew<ZORVidMdlStructureChangedEventArgs>(RowsRemoved(), i_before.GetParent(), i_before.GetFirst(),
                                                         i_before.GetLast());
  // The indexes are copied because the rows are gone by now and CreateIndex could no longer make
  // them.
  for (const auto& index : i_before.GetModifiedIndexes()) args->AddModifiedIndex(index);
  return args;
}

void ZORVidMdlStructureChangedEventArgs::_ReuseForLayout(const ZORVidMdlIndex& i_parent) {
  ResetForReuse();
  _parent = i_parent;
  _first = -1;
  _last = -1;
  _modified.RemoveAll();
  _modified.Append(i_parent);
}

namespace {
// Arguments of "LayoutChanged" that no handler kept, for the next ones: a
// list filled row by row and told of each row then allocates none. A few,
// since a proxy passes the change on while its source's are in use. They
// hold the one reference there is and are left to the end of the process
// (the event they name may be gone before a static's destructor).
constexpr int kSpareLayoutArgs = 4;
constinit ZORVidMdlStructureChangedEventArgs* spareLayoutArgs[kSpareLayoutArgs] = {};
// Slots below the count each own one reference; slots from the count up may still show old
// pointers and must not be read.
constinit int spareLayoutCount = 0;
constinit ZORFirstThread spareLayoutThread;  // the one thread the spares serve
}  // namespace

void ZORIVidMdl::_SendLayoutChanged(const ZORVidMdlIndex& i_parent) {
  // Other threads neither take nor return spares, so the array and its count need no lock.
  const bool mine = spareLayoutThread.ClaimForCaller();
  // Either way args owns exactly one reference. Taking a spare lowers the count before the
  // delivery, so a handler that causes another layout change gets different arguments.
  ZORVidMdlStructureChangedEventArgs* args = mine && spareLayoutCount > 0
                                                 ? spareLayoutArgs[--spareLayoutCount]
                                                 : ZORNew<ZORVidMdlStructureChangedEventArgs>(LayoutChanged()).Detach();
  args->_ReuseForLayout(i_parent);
  _SendStructureChange(args);
  // Arguments that a handler kept must not change under it, so they are not stored. The count is
  // read again because nested sends may have filled the spares meanwhile.
  if (mine && spareLayoutCount < kSpareLayoutArgs && args->GetEvent() == LayoutChanged() &&
      ZORObjectInspector::IsKnownByOneReferenceOnly(*args)) {
    args->ResetForReuse();  // the spare keeps no model alive
    spareLayoutArgs[spareLayoutCount++] = args;
    return;
  }
  args->Release();
}
