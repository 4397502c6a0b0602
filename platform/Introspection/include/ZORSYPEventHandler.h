// ZORSYPEventHandler: calls one member function (sender, arguments) of an
// object that it holds by weak reference.
//
// The handler refers to the object's own implementation (GetImpl), so a
// handler made on an extension calls the object behind it. Arguments of
// another class than the member function takes are reported as "pArgs"
// and not delivered; once the object is gone nothing is called. While the
// member function runs the object is kept alive, so it may release itself.
#pragma once

#include <cstring>
#include <functional>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventArgs.h"
#include "ZORVar.h"
#include "ZORWeakRef.h"

class ZORSYPEventHandler : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPEventHandler)
 public:
  // The delivery: applies the member function to the target (the object the
  // handler was made on) with the sender and the arguments.
  using Call = std::function<void(ZORBaseUnknown* i_target, ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args)>;

  ZORSYPEventHandler() = default;
  // A handler that calls i_call on i_target, for arguments of i_argumentClass
  // or a class derived from it (of any class when i_argumentClass is null). A
  // null target makes a handler that never calls.
  ZORSYPEventHandler(ZORBaseUnknown* i_target, const ZORMetaClass* i_argumentClass, Call i_call);

  // A new handler that calls i_method of i_target with arguments of class A (or
  // derived from it); null when either is null.
  template <class C, class A>
  static ZORVar<ZORSYPEventHandler> Create(C* i_target, void (C::*i_method)(ZORBaseUnknown*, A*)) {
    if (!i_target || !i_method) return nullptr;
    auto handler = ZORVar<ZORSYPEventHandler>::Adopt(new ZORSYPEventHandler(
        i_target, A::MetaObject(), [i_method](ZORBaseUnknown* target, ZORBaseUnknown* sender, ZORSYPEventArgs* args) {
          (static_cast<C*>(target)->*i_method)(sender, static_cast<A*>(args));
        }));
    // The member function is also kept as it is, called without the
    // wrapper's indirection.
    using Method = void (C::*)(ZORBaseUnknown*, A*);
    static_assert(sizeof(Method) <= sizeof(handler->_method), "a member function pointer fits");
    std::memcpy(handler->_method, &i_method, sizeof(Method));
    handler->_direct = &_CallMethod<C, A>;
    return handler;
  }

  // Delivers the arguments to the target; false when nothing was called.
  bool Invoke(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // The object behind the target (its GetImpl), or null once it is gone.
  ZORBaseUnknown* GetTarget() const { return _target.Get(); }
  // The class that the arguments must be of (null: any).
  const ZORMetaClass* GetArgumentClass() const { return _argumentClass; }

 private:
  // Invoke for a caller that holds the handler for the call (a handler
  // list keeps its entries until its outermost dispatch ends, a record its
  // handlers until no record dispatches).
  friend class ZORSYPEventHandlersSupport;
  friend class ZORSYPDataBlock;
  bool _Deliver(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
    return _DeliverOf(i_sender, i_args, i_args ? i_args->GetMetaObject() : nullptr);
  }
  // _Deliver for arguments whose class the caller knows (i_argsClass).
  bool _DeliverOf(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args, const ZORMetaClass* i_argsClass) {
    // Create's handler, given arguments of the very class it takes.
    if (_direct && i_argsClass == _argumentClass) {
      ZORBaseUnknown_var alive(_target.Get());
      if (!alive) return false;
      _direct(*this, _implementation, i_sender, i_args);
      return true;
    }
    return _DeliverChecked(i_sender, i_args, i_argsClass);
  }
  bool _DeliverChecked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args, const ZORMetaClass* i_argsClass);
  template <class C, class A>
  static void _CallMethod(const ZORSYPEventHandler& i_handler, ZORBaseUnknown* i_target, ZORBaseUnknown* i_sender,
                          ZORSYPEventArgs* i_args) {
    void (C::*method)(ZORBaseUnknown*, A*);
    std::memcpy(&method, i_handler._method, sizeof method);
    (static_cast<C*>(i_target)->*method)(i_sender, static_cast<A*>(i_args));
  }

  ZORBaseUnknown_WR _target;
  ZORBaseUnknown* _implementation = nullptr;  // valid only while _target resolves
  const ZORMetaClass* _argumentClass = nullptr;
  Call _call;
  // Create's member function, and the call that applies it (null: _call only).
  void (*_direct)(const ZORSYPEventHandler&, ZORBaseUnknown*, ZORBaseUnknown*, ZORSYPEventArgs*) = nullptr;
  alignas(void*) unsigned char _method[2 * sizeof(void*)] = {};
};

using ZORSYPEventHandler_var = ZORVar<ZORSYPEventHandler>;

// Makes the handler through which an object offers one of its member
// functions; null when the object is not of the handler's class.
using ZORSYPEventHandlerFactory = ZORSYPEventHandler_var (*)(ZORBaseUnknown* i_target);
