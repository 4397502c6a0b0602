// The stand-in's own, not the host's: the handler factory of one member
// function, for the meta-class builders of the stand-in's components and
// of tests: SetEventHandlers("OnPressed", "ZORSYPEventArgs",
// &ZORSYPHandlerFactoryOf<&MyPanel::OnPressed>).
#pragma once

#include "ZORSYPEventHandler.h"

template <class Method>
struct ZORSYPHandlerMethodClass;
template <class C, class A>
struct ZORSYPHandlerMethodClass<void (C::*)(ZORBaseUnknown*, A*)> {
  using Class = C;
};

template <auto Method>
ZORSYPEventHandler_var ZORSYPHandlerFactoryOf(ZORBaseUnknown* i_target) {
  using Class = typename ZORSYPHandlerMethodClass<decltype(Method)>::Class;
  Class* object = ZORSysDynamicCast<Class>(i_target);
  return object ? ZORSYPEventHandler::Create(object, Method) : nullptr;
}
