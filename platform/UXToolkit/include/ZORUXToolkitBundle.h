// ZORUXToolkitBundle: one built group of a toolkit component: the group's
// id, the ids of the elements it shows (the group first, then its actions)
// and the proxy through which its events go.
//
// ZORUXToolkitBundleProxy keeps the handlers that listen to the bundle's
// events (ZORUXToolkitEvent) and dispatches them, in the order they were
// added, with the proxy as sender; the component sets itself as origin.
// Handlers stay until they are removed or the proxy goes.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventHandler;

// The proxy of a bundle's events (see above).
class ZORUXToolkitBundleProxy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORUXToolkitBundleProxy)
 public:
  ZORUXToolkitBundleProxy() = default;

  // S_OK; E_INVALIDARG for a null event or handler.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  // S_OK; E_FAIL when the handler is not there for that event.
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  // 1 when delivered, 0 for null arguments or arguments without an event.
  int Dispatch(ZORSYPEventArgs* i_args);

 private:
  friend class ZORUXToolkitInspector;
  ZORSYPEventHandlersSupport _support;
};

using ZORUXToolkitBundleProxy_var = ZORVar<ZORUXToolkitBundleProxy>;

class ZORUXToolkitBundle : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORUXToolkitBundle)
 public:
  ZORUXToolkitBundle() = default;
  // The bundle of group i_groupId showing the elements i_elementIds (the
  // group first), with a new proxy that has no handler yet.
  ZORUXToolkitBundle(const ZORUnicodeString& i_groupId, std::vector<ZORUnicodeString> i_elementIds);

  // The group's id and the ids of the elements shown, as given.
  const ZORUnicodeString& GetGroupId() const { return _groupId; }
  const std::vector<ZORUnicodeString>& GetElementIds() const { return _elementIds; }
  // Whether i_elementId is one of the elements shown (the group included).
  bool Holds(const ZORUnicodeString& i_elementId) const;
  // The bundle's proxy; the bundle keeps it for its whole life.
  ZORUXToolkitBundleProxy* GetProxy() const { return _proxy.get(); }

 private:
  ZORUnicodeString _groupId;
  std::vector<ZORUnicodeString> _elementIds;
  ZORUXToolkitBundleProxy_var _proxy = ZORNew<ZORUXToolkitBundleProxy>();
};

using ZORUXToolkitBundle_var = ZORVar<ZORUXToolkitBundle>;
