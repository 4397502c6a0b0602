// ZORSYPMetaClass: the introspection surface of one class: its properties
// (read and written by name), its events and its handlers (called by name
// from templates), its factory and its base class.
//
// Introspection meta classes are made by the class's registered builder
// the first time they are asked for. Look-ups go up the chain of base
// classes, so a class answers the names its bases declare; an unknown
// name gives null, never a failure.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"
#include "ZORString.h"
#include "ZORVar.h"

class ZORSYPEvent;

struct ZORSYPPropertyDecl {
  using Getter = std::function<ZORBaseUnknown_var(ZORBaseUnknown* i_object)>;
  using Setter = std::function<HRESULT(ZORBaseUnknown* i_object, const ZORBaseUnknown_var& i_value)>;
  ZORString name;
  ZORString typeName;
  bool readOnly = false;
  Getter get;
  Setter set;  // empty for read-only properties
};

struct ZORSYPEventDecl {
  ZORString name;
  ZORSYPEvent* (*accessor)() = nullptr;
};

struct ZORSYPHandlerDecl {
  using Factory = std::function<ZORSYPEventHandler_var(ZORBaseUnknown* i_target)>;
  ZORString name;
  ZORString argumentClass;
  Factory factory;
};

class ZORSYPMetaClass {
 public:
  // The introspection meta class of the named class, built on first ask,
  // or null when the class has no builder.
  static const ZORSYPMetaClass* Find(std::string_view i_className);
  // The meta class of the object's nearest class that has one, or null.
  static const ZORSYPMetaClass* Of(ZORBaseUnknown* i_object);

  const ZORString& GetName() const { return _name; }
  const ZORString& GetBaseName() const { return _baseName; }
  const ZORSYPMetaClass* GetBase() const;
  ZORBaseUnknown* CreateInstance() const { return _factory ? _factory() : nullptr; }

  const ZORSYPPropertyDecl* FindProperty(std::string_view i_name) const;
  const ZORSYPEventDecl* FindEvent(std::string_view i_name) const;
  const ZORSYPHandlerDecl* FindHandler(std::string_view i_name) const;

  const std::vector<ZORSYPPropertyDecl>& GetOwnProperties() const { return _properties; }
  const std::vector<ZORSYPEventDecl>& GetOwnEvents() const { return _events; }
  const std::vector<ZORSYPHandlerDecl>& GetOwnHandlers() const { return _handlers; }

 private:
  friend class ZORSYPMetaClassBuilder;
  explicit ZORSYPMetaClass(const char* i_name) : _name(i_name) {}

  ZORString _name;
  ZORString _baseName;
  ZORMetaClass::Factory _factory = nullptr;
  std::vector<ZORSYPPropertyDecl> _properties;
  std::vector<ZORSYPEventDecl> _events;
  std::vector<ZORSYPHandlerDecl> _handlers;
  std::unordered_map<std::string_view, const ZORSYPPropertyDecl*> _propertyIndex;
  // The last properties found by name, looked at before hashing: loops read
  // the same few properties of many objects.
  struct RecentProperty {
    std::string_view name;  // views the declaration's own name
    const ZORSYPPropertyDecl* property = nullptr;
  };
  mutable RecentProperty _recent[4];
  mutable unsigned _nextRecent = 0;
  mutable const ZORSYPMetaClass* _base = nullptr;
  mutable bool _baseResolved = false;
};
