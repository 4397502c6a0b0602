/*
 * Helpers that widgets share to announce a property change, create an event and send arguments
 * over a set of handlers. A missing adapter, factory or path is reported under the caller's file
 * and line, and the call then returns false, null or 0. The caller therefore has to look at the
 * result, as nothing is thrown here.
 */
#include "ZORKivIntrospection.h"

#include <memory>

#include "ZORCheck.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPIntrospectableAdapter.h"

bool ZORKivIntrospection::AnnounceProperty(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file,
                                           int i_line) {
  ZORISYPIntrospectable_var introspectable(i_object);
  auto* adapter = ZORSysDynamicCast<ZORSYPIntrospectableAdapter>(introspectable.get());
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", i_file, i_line);
    return false;
  }
  adapter->DispatchModifyProperty(i_name);
  return true;
}

ZORSYPEvent* ZORKivIntrospection::NewEvent(ZORSYPEventFactory* i_pEventFactory, const char* i_name,
                                           int i_propagationMode, const ZORMetaClass* i_argumentClass,
                                           const ZORMetaClass* i_ownerClass, const char* i_file, int i_line) {
  if (!i_pEventFactory) {
    Check_Pointer_Failed__("pEventFactory", i_file, i_line);
    return nullptr;
  }
  return i_pEventFactory->NewEvent(i_name, i_propagationMode, i_argumentClass, i_ownerClass);
}

int ZORKivIntrospection::DispatchOver(ZORSYPEventHandlersSupport* i_handlers, ZORBaseUnknown* i_origin,
                                      ZORSYPEventArgs* i_args, const char* i_file, int i_line) {
  // Arguments without an event reach nobody.
  if (!i_args || !i_args->GetEvent()) return 0;
  // Keeps the arguments alive through the dispatch, whatever a handler releases.
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  // An origin already set is kept, so arguments passed on still name their first sender.
  if (!i_args->GetOrigin()) i_args->SetOrigin(i_origin);
  ZORSYPSingleEventPathBuilder builder(i_handlers, nullptr);
  std::unique_ptr<ZORSYPEventPath> pPath(builder.BuildEventPath(i_args));
  if (!pPath) {
    Check_Pointer_Failed__("pPath", i_file, i_line);
    return 0;
  }
  pPath->Dispatch(i_args);
  // Says that the path was run, not that a handler took the event.
  return 1;
}
