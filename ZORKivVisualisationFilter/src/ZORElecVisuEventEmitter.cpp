/*
 * Gives a visualisation bar its own source of events. Listeners register a handler for one of the
 * static events, and Dispatch runs the given arguments over this object's handler list. The bar
 * calls Dispatch directly with the id of a toolbar action, while the OnAction handlers drop what
 * they receive and send fresh arguments that carry the emitter's own id.
 */
#include "ZORElecVisuEventEmitter.h"

#include "ZORCheck.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandlersSupport.h"

ZOR_IMPLEMENT_CLASS(ZORElecVisuEventEmitter, ZORBaseUnknown, "ZORNull")

namespace {
ZORSYPEvent* NewEmitterEvent(const char* i_name) {
  return ZORKivIntrospection::NewEvent(ZORElecVisuEventEmitter::GetEventFactory(), i_name, 2,
                                       ZORSYPEventArgs::MetaObject(), ZORElecVisuEventEmitter::MetaObject());
}
}  // namespace

ZORElecVisuEventEmitter::ZORElecVisuEventEmitter() : _pSupport(new ZORSYPEventHandlersSupport()) {}

ZORElecVisuEventEmitter::~ZORElecVisuEventEmitter() { delete _pSupport; }

ZORSYPEventFactory* ZORElecVisuEventEmitter::GetEventFactory() {
  // Being local, the factory exists by the time the first event is made, whichever accessor is
  // called first.
  static ZORSYPEventFactory factory;
  return &factory;
}

ZORSYPEvent* ZORElecVisuEventEmitter::ActionChecked() {
  // Made on the first call and the same object from then on, so a receiver can tell events apart
  // by comparing pointers.
  static ZORSYPEvent* const event = NewEmitterEvent("ActionChecked");
  return event;
}

ZORSYPEvent* ZORElecVisuEventEmitter::ActionUnchecked() {
  static ZORSYPEvent* const event = NewEmitterEvent("ActionUnchecked");
  return event;
}

ZORSYPEvent* ZORElecVisuEventEmitter::ActionLaunched() {
  static ZORSYPEvent* const event = NewEmitterEvent("ActionLaunched");
  return event;
}

ZORSYPEvent* ZORElecVisuEventEmitter::ActionSettingsChanged() {
  static ZORSYPEvent* const event = NewEmitterEvent("ActionSettingsChanged");
  return event;
}

int ZORElecVisuEventEmitter::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  if (!ZOR_CHECK_POINTER(_pSupport)) return 0;
  return _pSupport->AddHandler(i_event, i_handler, i_flag);
}

int ZORElecVisuEventEmitter::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  if (!ZOR_CHECK_POINTER(_pSupport)) return 0;
  return _pSupport->RemoveHandler(i_event, i_handler);
}

int ZORElecVisuEventEmitter::Dispatch(ZORSYPEventArgs* i_pArgs) {
  // Null arguments give 0, the value that _SendOwn reports as a failed check.
  if (!ZOR_CHECK_POINTER(i_pArgs)) return 0;
  // Only this emitter's own handlers: no class-level list, no bubbling.
  return ZORKivIntrospection::DispatchOver(_pSupport, this, i_pArgs);
}

void ZORElecVisuEventEmitter::_SendOwn(ZORSYPEvent* i_event) {
  // Adopt takes over the reference that new created, so the arguments are released when this
  // method ends.
  auto pArgs = ZORVar<ZORElecVisuSYPEventArgs>::Adopt(new ZORElecVisuSYPEventArgs(i_event, _id));
  if (!Dispatch(pArgs.get())) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

void ZORElecVisuEventEmitter::OnActionChecked(ZORBaseUnknown*, ZORElecVisuSYPEventArgs*) { _SendOwn(ActionChecked()); }

void ZORElecVisuEventEmitter::OnActionUnchecked(ZORBaseUnknown*, ZORElecVisuSYPEventArgs*) {
  _SendOwn(ActionUnchecked());
}

void ZORElecVisuEventEmitter::OnActionLaunched(ZORBaseUnknown*, ZORElecVisuSYPEventArgs*) {
  _SendOwn(ActionLaunched());
}
