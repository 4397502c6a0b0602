// ZORSYPEventHandler: calls one member function (sender, arguments) of an
// object that it holds by weak reference.
//
// The handler refers to the object's own implementation (GetImpl), so a
// handler made on an extension calls the object behind it. Arguments of
// another class than the member function takes are reported as "pArgs"
// and not delivered; once the object is gone nothing is called. While the
// member function runs the object is kept alive, so it may release itself.
#pragma once

#include <functional>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventArgs.h"
#include "ZORVar.h"
#include "ZORWeakRef.h"

class ZORSYPEventHandler : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPEventHandler)
 public:
  using Call = std::function<void(ZORBaseUnknown* i_target, ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args)>;

  ZORSYPEventHandler() = default;
  ZORSYPEventHandler(ZORBaseUnknown* i_target, const ZORMetaClass* i_argumentClass, Call i_call);

  template <class C, class A>
  static ZORVar<ZORSYPEventHandler> Create(C* i_target, void (C::*i_method)(ZORBaseUnknown*, A*)) {
    if (!i_target || !i_method) return nullptr;
    return ZORVar<ZORSYPEventHandler>::Adopt(new ZORSYPEventHandler(
        i_target, A::MetaObject(), [i_method](ZORBaseUnknown* target, ZORBaseUnknown* sender, ZORSYPEventArgs* args) {
          (static_cast<C*>(target)->*i_method)(sender, static_cast<A*>(args));
        }));
  }

  // Delivers the arguments to the target; false when nothing was called.
  bool Invoke(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  ZORBaseUnknown* GetTarget() const { return _target.Get(); }
  const ZORMetaClass* GetArgumentClass() const { return _argumentClass; }

 private:
  // Invoke for a caller that holds the handler for the call (a handler
  // list keeps its entries until its outermost dispatch ends).
  friend class ZORSYPEventHandlersSupport;
  bool _Deliver(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

  ZORBaseUnknown_WR _target;
  ZORBaseUnknown* _implementation = nullptr;  // valid only while _target resolves
  const ZORMetaClass* _argumentClass = nullptr;
  Call _call;
};

using ZORSYPEventHandler_var = ZORVar<ZORSYPEventHandler>;

// Makes the handler through which an object offers one of its member
// functions; null when the object is not of the handler's class.
using ZORSYPEventHandlerFactory = ZORSYPEventHandler_var (*)(ZORBaseUnknown* i_target);
