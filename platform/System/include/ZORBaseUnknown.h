// ZORBaseUnknown: root of the host's object model.
//
// Every object is reference counted: a new object starts with one
// reference, owned by its creator; copying an object never copies its
// count; a release below zero is a failed check, not a double delete.
// Objects are asked for interfaces by identifier (QueryInterface): the
// object answers for every class on its meta-class chain, then for the
// interfaces that the interface dictionary lets an extension provide for
// its class or late type. An extension is created on the first such query,
// once per object, and lives as long as the object; it shares the object's
// reference count, and GetImpl gives the object behind it.
//
// Objects also carry, on demand, the link that weak references share and
// the callback manager of their notifications.
//
// Not supported: an object implementing two interfaces by multiple
// inheritance of ZORBaseUnknown; use an extension for the second one.
#pragma once

#include <type_traits>

#include "ZORIID.h"
#include "ZORMetaClass.h"
#include "ZORResult.h"

class ZORWeakLink;
class ZORCallbackManager;

// Declares the meta-object queries of a class; put it first in the class body.
#define ZOR_DECLARE_CLASS(Class)                      \
 public:                                              \
  [[maybe_unused]] static const char* ClassName();    \
  [[maybe_unused]] static const IID& ClassId();       \
  static const ZORMetaClass* MetaObject();            \
  const ZORMetaClass* GetMetaObject() const override; \
                                                      \
 private:

// Declares the exported identifier IID_<Interface> next to an interface.
#define ZOR_DECLARE_IID(Interface) extern const IID IID_##Interface

#ifndef ZOR_FRAMEWORK_NAME
#define ZOR_FRAMEWORK_NAME "ZORPlatform"
#endif

namespace ZORObjectModel {
template <class C>
void* CastTo(ZORBaseUnknown* i_object);
template <class C>
ZORBaseUnknown* Create() {
  if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
    return new C();
  else
    return nullptr;
}
}  // namespace ZORObjectModel

// Defines the meta-object queries; the meta class is registered at load.
#define ZOR_IMPLEMENT_CLASS_WITH_IID(Class, Base, LateType, IIDValue)                               \
  const char* Class::ClassName() { return #Class; }                                                 \
  const IID& Class::ClassId() {                                                                     \
    static const IID id = IIDValue;                                                                 \
    return id;                                                                                      \
  }                                                                                                 \
  const ZORMetaClass* Class::MetaObject() {                                                         \
    static const ZORRegisteredMetaClass meta(#Class, Class::ClassId(), &Base::MetaObject, LateType, \
                                             ZOR_FRAMEWORK_NAME, &ZORObjectModel::CastTo<Class>,    \
                                             &ZORObjectModel::Create<Class>);                       \
    return &meta;                                                                                   \
  }                                                                                                 \
  [[maybe_unused]] static const ZORMetaClass* const zorMetaAtLoad_##Class = Class::MetaObject();    \
  /* Every cast asks: the meta class made at load, or (asked earlier) made now. */                  \
  const ZORMetaClass* Class::GetMetaObject() const {                                                \
    return zorMetaAtLoad_##Class ? zorMetaAtLoad_##Class : MetaObject();                            \
  }

#define ZOR_IMPLEMENT_CLASS(Class, Base, LateType) \
  ZOR_IMPLEMENT_CLASS_WITH_IID(Class, Base, LateType, ZORMakeClassIID(#Class))

// An interface: its identifier is exported as IID_<Interface>.
#define ZOR_IMPLEMENT_INTERFACE(Interface, Base, IIDText) \
  extern const IID IID_##Interface = ZORMakeIID(IIDText); \
  ZOR_IMPLEMENT_CLASS_WITH_IID(Interface, Base, "ZORNull", IID_##Interface)

class ZORBaseUnknown {
 public:
  // "ZORBaseUnknown"; every class that ZOR_DECLARE_CLASS declares answers
  // with its own name.
  static const char* ClassName();
  // IID_ZORBaseUnknown. A class implemented with ZOR_IMPLEMENT_CLASS gets
  // one derived from its name (ZORMakeClassIID); an interface, its
  // IID_<Interface>.
  static const IID& ClassId();
  // The meta class of ZORBaseUnknown, the end of every chain: no base, no
  // factory.
  static const ZORMetaClass* MetaObject();
  // The meta class of the object's own (most derived) class.
  virtual const ZORMetaClass* GetMetaObject() const;

  // A new object holds one reference, its creator's.
  ZORBaseUnknown();
  // A copy is a new object: a count of one of its own, and none of the
  // other's weak link, callbacks or extensions.
  ZORBaseUnknown(const ZORBaseUnknown& i_other);
  // Copies nothing: the object keeps its own count, weak link, callbacks
  // and extensions (so an assignment to itself is harmless).
  ZORBaseUnknown& operator=(const ZORBaseUnknown& i_other);
  // Revokes the weak link (weak references then resolve to null), releases
  // the callback manager and deletes the extensions.
  virtual ~ZORBaseUnknown();

  // Adds a reference; gives the count. An extension counts on its owner.
  virtual ULONG AddRef();
  // Drops a reference and deletes the object with the last one; gives the
  // count left. A release of an object whose count is already 0 is a failed
  // check and changes nothing (0). An extension counts on its owner.
  virtual ULONG Release();
  // On success *o_ppv is the object seen through the interface, with one
  // more reference; on a miss *o_ppv is null and E_NOINTERFACE is returned.
  // A null o_ppv is E_INVALIDARG.
  virtual HRESULT QueryInterface(const IID& i_iid, void** o_ppv);
  // The object behind an extension; the object itself otherwise.
  virtual ZORBaseUnknown* GetImpl();

  // The name of the object's own class.
  virtual const char* IsA() const;
  // True when the object's class is i_className or derives from it; false
  // for null.
  virtual bool IsAKindOf(const char* i_className) const;

  // The link that weak references to the object share, made on first use;
  // the object holds it and revokes it when it is destroyed.
  ZORWeakLink* GetWeakLink();
  // The manager of the object's callbacks, made on first use and owned by
  // the object (the caller never releases it); an extension gives its
  // owner's.
  ZORCallbackManager* GetCallbackManager();

 private:
  friend class ZORObjectInspector;
  struct Extras;
  ULONG _GetRefCount() const;
  // The extension that provides the interface, seen through it; null when none does.
  void* _FindOrCreateExtension(const IID& i_iid);
  void _Destroy();

  ULONG _refCount = 1;
  ZORBaseUnknown* _pOwner = nullptr;  // set on extensions: the object they extend
  Extras* _pExtras = nullptr;
};

extern const IID IID_ZORBaseUnknown;
extern const IID CLSID_ZORBaseUnknown;

template <class C>
void* ZORObjectModel::CastTo(ZORBaseUnknown* i_object) {
  return static_cast<C*>(i_object);
}

// Dynamic casts through the meta class: null when the object is not of class T.
template <class T>
T* ZORSysDynamicCast(ZORBaseUnknown* i_object) {
  if (!i_object || !i_object->GetMetaObject()->IsAKindOf(T::MetaObject())) return nullptr;
  return static_cast<T*>(i_object);
}
template <class T>
T* SYPDynamicCast(ZORBaseUnknown* i_object) {
  return ZORSysDynamicCast<T>(i_object);
}
