// Meta classes of the host's object model.
//
// A meta class names its class, its base class, its late type (often
// "ZORNull") and its framework, carries the class identifier, knows how to
// view an object of the class through the class's own pointer type, and
// can create an instance when the class has a default constructor. Meta
// classes are created once, on first use, and are registered by class
// name so that templates can create objects by name.
//
// Introspection (properties, events, handlers) hangs off the meta class
// through an opaque slot that the introspection framework fills.
#pragma once

#include <string_view>
#include <utility>

#include "ZORIID.h"

class ZORBaseUnknown;

class ZORMetaClass {
 public:
  using BaseGetter = const ZORMetaClass* (*)();
  using Caster = void* (*)(ZORBaseUnknown*);
  using Factory = ZORBaseUnknown* (*)();

  ZORMetaClass(const char* i_name, const IID& i_iid, BaseGetter i_base, const char* i_lateType, const char* i_framework,
               Caster i_caster, Factory i_factory);

  const char* GetName() const { return _name; }
  const IID& GetIID() const { return _iid; }
  // The base's meta class is fetched once and kept: casts walk this chain.
  const ZORMetaClass* GetBase() const {
    if (!_baseFetched) {
      _baseMeta = _base ? _base() : nullptr;
      _baseFetched = true;
    }
    return _baseMeta;
  }
  const char* GetLateType() const { return _lateType; }
  const char* GetFramework() const { return _framework; }

  // True when this class is the named class or derives from it.
  bool IsAKindOf(std::string_view i_name) const;
  bool IsAKindOf(const ZORMetaClass* i_other) const;

  // The object seen through this class's pointer type, as void*.
  void* CastFrom(ZORBaseUnknown* i_object) const { return _caster(i_object); }
  // A new instance with one reference, or null for abstract classes.
  ZORBaseUnknown* CreateInstance() const { return _factory ? _factory() : nullptr; }

 private:
  const char* _name;
  IID _iid;
  BaseGetter _base;
  const char* _lateType;
  const char* _framework;
  Caster _caster;
  Factory _factory;
  mutable const ZORMetaClass* _baseMeta = nullptr;
  mutable bool _baseFetched = false;
};

class ZORMetaClassRegistry {
 public:
  static const ZORMetaClass* Register(const ZORMetaClass* i_meta);
  // Null when no class of that name has been registered.
  static const ZORMetaClass* Find(std::string_view i_name);
};

// A meta class that registers itself when it is made: one function-local
// static of this type is all a class's MetaObject() needs, so the query
// that every cast makes costs a single initialisation check.
class ZORRegisteredMetaClass : public ZORMetaClass {
 public:
  template <class... Args>
  explicit ZORRegisteredMetaClass(Args&&... i_args) : ZORMetaClass(std::forward<Args>(i_args)...) {
    ZORMetaClassRegistry::Register(this);
  }
};
