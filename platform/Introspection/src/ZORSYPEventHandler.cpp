#include "ZORSYPEventHandler.h"

#include "ZORCheck.h"

ZOR_IMPLEMENT_CLASS(ZORSYPEventHandler, ZORBaseUnknown, "ZORNull")

ZORSYPEventHandler::ZORSYPEventHandler(ZORBaseUnknown* i_target, const ZORMetaClass* i_argumentClass, Call i_call)
    : _argumentClass(i_argumentClass), _call(std::move(i_call)) {
  if (!i_target) return;
  // The call casts from the object the member function belongs to; the
  // weak reference watches the object that owns the count.
  _implementation = i_target;
  _target = i_target->GetImpl();
}

bool ZORSYPEventHandler::Invoke(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
  ZORVar<ZORSYPEventHandler> keepHandler(this);
  return _Deliver(i_sender, i_args);
}

bool ZORSYPEventHandler::_DeliverChecked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args,
                                         const ZORMetaClass* i_argsClass) {
  ZORBaseUnknown_var alive = _target.Lock();
  if (!alive || (!_direct && !_call)) return false;
  // Arguments of the very class taken need no walk up the class chain.
  if (i_args && _argumentClass && i_argsClass != _argumentClass && !i_argsClass->IsAKindOf(_argumentClass)) {
    Check_Pointer_Failed__("pArgs", __FILE__, __LINE__);
    return false;
  }
  if (_direct)
    _direct(*this, _implementation, i_sender, i_args);
  else
    _call(_implementation, i_sender, i_args);
  return true;
}
