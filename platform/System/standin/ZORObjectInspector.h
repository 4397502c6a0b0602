// The stand-in's own, not the host's: what tests read of the object model:
// reference counts (an object never released shows) and the callbacks a
// callback manager holds (a subscription left behind shows).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORCallbackManager.h"

class ZORObjectInspector {
 public:
  // The references held on the object (on the extended object, for an
  // extension).
  static ULONG GetRefCount(const ZORBaseUnknown& i_object) { return i_object._GetRefCount(); }
  // Whether one reference is all that knows the object: no other
  // reference, no weak link, callback manager or extension made for it,
  // and no owner that it extends.
  static bool IsKnownByOneReferenceOnly(const ZORBaseUnknown& i_object) {
    return i_object._refCount == 1 && i_object._pExtras == nullptr && i_object._pOwner == nullptr;
  }
  static int GetCallbackCount(const ZORCallbackManager& i_manager) { return i_manager._GetCallbackCount(); }
  // The callbacks of one event name.
  static int GetCallbackCount(const ZORCallbackManager& i_manager, const char* i_event) {
    return i_manager._GetCallbackCount(i_event);
  }
};
