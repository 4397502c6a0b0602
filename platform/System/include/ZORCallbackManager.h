// ZORCallbackManager: the subscribers of an object's callback events.
//
// Every object has one on demand (ZORBaseUnknown::GetCallbackManager, also
// reached as GetDefaultCallbackManager). A subscriber adds a member
// function for an event name and gets an identifier back; DispatchCallbacks
// calls, in the order they were added, every callback of that name whose
// subscriber still lives, with the signature
//   (event name, sender, notification, client data, callback identifier).
// Subscribers are held by weak reference. Callbacks may add or remove
// callbacks while a dispatch runs: a removed one is not called again, an
// added one waits for the next dispatch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORWeakRef.h"

class ZORNotification;

using ZORCallback = int;

class ZORCallbackManager : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORCallbackManager)
 public:
  // The member function that a subscriber gives: it is called with the
  // event name, the sender, the notification, the client data and the
  // callback's identifier.
  template <class S>
  using Method = void (S::*)(const char* i_event, void* i_sender, ZORNotification* i_notification, void* i_clientData,
                             int i_callback);

  // Calls i_method of i_subscriber, with i_clientData, at each dispatch of
  // i_event for as long as the subscriber lives (it is held by weak
  // reference). Gives the callback's identifier (from 1), or 0 for a null
  // subscriber, method or event.
  template <class S>
  ZORCallback AddCallback(S* i_subscriber, Method<S> i_method, const char* i_event, void* i_clientData = nullptr) {
    if (!i_subscriber || !i_method || !i_event) return 0;
    ZORWeakRef<S> subscriber(i_subscriber);
    return _Add(i_subscriber, i_event, i_clientData,
                [subscriber, i_method](const char* e, void* s, ZORNotification* n, void* d, int id) {
                  if (ZORVar<S> alive = subscriber.Lock()) (alive.get()->*i_method)(e, s, n, d, id);
                });
  }
  // Removes one callback; false when no callback has that identifier.
  bool RemoveCallback(ZORCallback i_callback);
  // Removes every callback of the subscriber; gives how many were removed.
  int RemoveSubscriberCallbacks(ZORBaseUnknown* i_subscriber);
  // Calls the callbacks of i_event whose subscribers live, in the order they
  // were added (nothing for a null event). The manager and the notification
  // are held through the dispatch; the callbacks of subscribers that are gone
  // are dropped after it.
  void DispatchCallbacks(const char* i_event, ZORNotification* i_notification, ZORBaseUnknown* i_sender);
  // Dispatches under the notification's class name (nothing for null).
  void DispatchCallbacks(ZORNotification* i_notification, ZORBaseUnknown* i_sender);

 private:
  friend class ZORObjectInspector;
  int _GetCallbackCount() const;
  int _GetCallbackCount(const char* i_event) const;
  using Invoker = std::function<void(const char*, void*, ZORNotification*, void*, int)>;
  struct Entry {
    ZORCallback id;
    std::string event;
    ZORBaseUnknown_WR subscriber;
    void* clientData;
    Invoker invoke;
    bool removed = false;
  };
  ZORCallback _Add(ZORBaseUnknown* i_subscriber, const char* i_event, void* i_clientData, Invoker i_invoke);

  std::vector<std::shared_ptr<Entry>> _entries;
  ZORCallback _lastId = 0;
};

// The callback manager of any object, commands and widgets included; null
// for a null object.
inline ZORCallbackManager* GetDefaultCallbackManager(ZORBaseUnknown* i_publisher) {
  return i_publisher ? i_publisher->GetCallbackManager() : nullptr;
}
