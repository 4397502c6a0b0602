/*
 * Ties a group's element ids to the proxy that carries its events. The proxy leaves the storing of
 * handlers to its support object and dispatches with itself as sender, while the bundle only
 * answers which ids it shows.
 */
#include "ZORUXToolkitBundle.h"

#include <algorithm>

#include "ZORSYPEventArgs.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORUXToolkitInspector.h"

ZOR_IMPLEMENT_CLASS(ZORUXToolkitBundleProxy, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORUXToolkitBundle, ZORBaseUnknown, "ZORNull")

HRESULT ZORUXToolkitBundleProxy::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORUXToolkitBundleProxy::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}

// Arguments without an event are turned away before the support object sees them.
int ZORUXToolkitBundleProxy::Dispatch(ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return 0;
  return ZORSYPHandlersInspection::DispatchTo(_support, this, i_args);
}

ZORUXToolkitBundle::ZORUXToolkitBundle(const ZORUnicodeString& i_groupId, std::vector<ZORUnicodeString> i_elementIds)
    : _groupId(i_groupId), _elementIds(std::move(i_elementIds)) {}

bool ZORUXToolkitBundle::Holds(const ZORUnicodeString& i_elementId) const {
  return std::find(_elementIds.begin(), _elementIds.end(), i_elementId) != _elementIds.end();
}

// Defined here for the inspector, which reads the proxy's private handler support as its friend.
int ZORUXToolkitInspector::GetHandlerCount(const ZORUXToolkitBundleProxy& i_proxy, ZORSYPEvent* i_event) {
  return ZORSYPHandlersInspection::CountHandlers(i_proxy._support, i_event);
}
