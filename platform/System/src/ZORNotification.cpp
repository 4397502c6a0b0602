/*
 * Keeps a list of event subscriptions and calls those whose event name matches a dispatched one.
 * _Add hands out the id that RemoveCallback takes later, while RemoveSubscriberCallbacks drops a
 * whole subscriber. Entries are shared pointers, so a dispatch can walk its own copy of the list
 * while callbacks change the real one.
 */
#include "ZORNotification.h"

#include <algorithm>

#include "ZORCallbackManager.h"

ZOR_IMPLEMENT_CLASS(ZORNotification, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORCallbackManager, ZORBaseUnknown, "ZORNull")

ZORCallback ZORCallbackManager::_Add(ZORBaseUnknown* i_subscriber, const char* i_event, void* i_clientData,
                                     Invoker i_invoke) {
  auto entry = std::make_shared<Entry>();
  entry->id = ++_lastId;
  entry->event = i_event;
  entry->subscriber = i_subscriber;
  entry->clientData = i_clientData;
  entry->invoke = std::move(i_invoke);
  _entries.push_back(std::move(entry));
  return _lastId;
}

bool ZORCallbackManager::RemoveCallback(ZORCallback i_callback) {
  const auto found = std::find_if(_entries.begin(), _entries.end(),
                                  [i_callback](const auto& entry) { return entry->id == i_callback; });
  if (found == _entries.end()) return false;
  (*found)->removed = true;
  // The flag is set before the erase, which invalidates found; a running dispatch may still hold
  // the entry in its snapshot.
  _entries.erase(found);
  return true;
}

int ZORCallbackManager::RemoveSubscriberCallbacks(ZORBaseUnknown* i_subscriber) {
  int removed = 0;
  std::erase_if(_entries, [&](const auto& entry) {
    const bool match = entry->subscriber.Get() == i_subscriber;
    if (match) {
      entry->removed = true;
      ++removed;
    }
    return match;
  });
  return removed;
}

void ZORCallbackManager::DispatchCallbacks(const char* i_event, ZORNotification* i_notification,
                                           ZORBaseUnknown* i_sender) {
  if (!i_event) return;
  ZORVar<ZORCallbackManager> keepAlive(this);
  ZORVar<ZORNotification> notification(i_notification);
  // An entry added by a callback is not in the snapshot and waits for the next dispatch; one
  // removed by a callback is still in it, and its removed flag stops the call.
  const auto snapshot = _entries;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->event != i_event) continue;
    entry->invoke(i_event, i_sender, i_notification, entry->clientData, entry->id);
  }
  // Entries of dead subscribers go only here, so the callback counts can include them until some
  // event is dispatched.
  std::erase_if(_entries, [](const auto& entry) { return !entry->subscriber.IsAlive(); });
}

void ZORCallbackManager::DispatchCallbacks(ZORNotification* i_notification, ZORBaseUnknown* i_sender) {
  if (i_notification) DispatchCallbacks(i_notification->IsA(), i_notification, i_sender);
}

int ZORCallbackManager::_GetCallbackCount() const { return static_cast<int>(_entries.size()); }

int ZORCallbackManager::_GetCallbackCount(const char* i_event) const {
  if (!i_event) return 0;
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                        [i_event](const auto& entry) { return entry->event == i_event; }));
}
