/*
 * Sends event arguments through handler lists and finds the adapter that holds an object's list.
 * Both dispatch functions fill in a missing origin before anything is sent. Announcing a property
 * goes from the object to its adapter, which comes back through DispatchTo with its own list.
 */
#include "ZORSYPHandlersInspection.h"

#include <memory>

#include "ZORCheck.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPIntrospectableAdapter.h"

int ZORSYPHandlersInspection::CountHandlers(const ZORSYPEventHandlersSupport& i_handlers, ZORSYPEvent* i_event) {
  return i_handlers._CountHandlers(i_event);
}

ZORSYPEventHandlersSupport& ZORSYPHandlersInspection::HandlersOf(ZORSYPIntrospectableAdapter& i_adapter) {
  return i_adapter._support;
}

int ZORSYPHandlersInspection::DispatchAlong(ZORSYPEventPathBuilder& i_builder, ZORBaseUnknown* i_origin,
                                            ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return 0;
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  // The origin must be set before the path is built, since a builder may take its senders from it,
  // as ZORSYPSingleEventPathBuilder does. An origin already present is kept.
  if (!i_args->GetOrigin()) i_args->SetOrigin(i_origin);
  std::unique_ptr<ZORSYPEventPath> path(i_builder.BuildEventPath(i_args));
  if (!path) return 0;
  path->Dispatch(i_args);
  // 1 says that a path was walked, not that a handler ran.
  return 1;
}

int ZORSYPHandlersInspection::DispatchTo(ZORSYPEventHandlersSupport& i_handlers, ZORBaseUnknown* i_sender,
                                         ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return 0;
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  if (!i_args->GetOrigin()) i_args->SetOrigin(i_sender);
  ZORSYPEventPath path;
  path.AddStep(&i_handlers, i_sender);
  path.Dispatch(i_args);
  return 1;
}

ZORSYPIntrospectableAdapter* ZORSYPAdapterOf(ZORBaseUnknown* i_object) {
  if (!i_object) return nullptr;
  ZORISYPIntrospectable_var introspectable(i_object);
  return ZORSysDynamicCast<ZORSYPIntrospectableAdapter>(introspectable.get());
}

bool ZORSYPAnnounce(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file, int i_line) {
  ZORSYPIntrospectableAdapter* adapter = ZORSYPAdapterOf(i_object);
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", i_file, i_line);
    return false;
  }
  adapter->DispatchModifyProperty(i_name);
  return true;
}
