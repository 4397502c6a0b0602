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
  using BaseGetter = const ZORMetaClass* (*)();  // gives the base class's meta class
  using Caster = void* (*)(ZORBaseUnknown*);     // views an object through the class's pointer type
  using Factory = ZORBaseUnknown* (*)();         // makes an instance with one reference

  // Made once per class, by its MetaObject(). The texts are kept, not
  // copied: they must outlive the meta class (literals do). i_base is null
  // for the root class; i_factory may be null (CreateInstance then gives
  // null); i_caster is required.
  ZORMetaClass(const char* i_name, const IID& i_iid, BaseGetter i_base, const char* i_lateType, const char* i_framework,
               Caster i_caster, Factory i_factory);

  // The class name.
  const char* GetName() const { return _name; }
  // The class identifier.
  const IID& GetIID() const { return _iid; }
  // The base's meta class is fetched once and kept: casts walk this chain.
  const ZORMetaClass* GetBase() const {
    if (!_baseFetched) {
      _baseMeta = _base ? _base() : nullptr;
      _baseFetched = true;
    }
    return _baseMeta;
  }
  // The late type, for which the interface dictionary also answers
  // ("ZORNull": none).
  const char* GetLateType() const { return _lateType; }
  // The framework the class belongs to (ZOR_FRAMEWORK_NAME where it is
  // implemented).
  const char* GetFramework() const { return _framework; }

  // True when this class is the named class or derives from it.
  bool IsAKindOf(std::string_view i_name) const;
  // True when this class is i_other or derives from it; false for null.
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

// The meta classes by class name, so that templates can create objects by
// name.
class ZORMetaClassRegistry {
 public:
  // Records the meta class under its name, replacing one of the same name;
  // gives it back. The registry keeps the pointer and the name's text: both
  // must live as long as the program.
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
  // Takes the arguments of ZORMetaClass and registers the new meta class.
  explicit ZORRegisteredMetaClass(Args&&... i_args) : ZORMetaClass(std::forward<Args>(i_args)...) {
    ZORMetaClassRegistry::Register(this);
  }
};
