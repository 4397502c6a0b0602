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

// One property as its class declares it: the name, the type name of its values,
// and the functions that read and write it on an object of the class.
struct ZORSYPPropertyDecl {
  // Reads the property of i_object: its boxed value, or for an object property
  // the object itself.
  using Getter = std::function<ZORBaseUnknown_var(ZORBaseUnknown* i_object)>;
  // Writes the property of i_object: S_OK, or E_INVALIDARG for a value of the
  // wrong type, which changes nothing.
  using Setter = std::function<HRESULT(ZORBaseUnknown* i_object, const ZORBaseUnknown_var& i_value)>;

  ZORString name;         // as read and written by name
  ZORString typeName;     // "int", "bool", "ZORUnicodeString", a class name...
  bool readOnly = false;  // true: written by no one by name
  Getter get;             // always set by the builder
  Setter set;             // empty for read-only properties
};

// One event as its class declares it: its name and the static function that
// gives it.
struct ZORSYPEventDecl {
  ZORString name;                        // the event's name, as templates name it
  ZORSYPEvent* (*accessor)() = nullptr;  // gives the event (made once, kept)
};

// One handler as its class offers it to templates: its name, the class of the
// arguments it takes, and the factory of the handler for an object of the
// class.
struct ZORSYPHandlerDecl {
  // Makes the handler that calls the member function on i_target; null when
  // i_target is not of the class.
  using Factory = std::function<ZORSYPEventHandler_var(ZORBaseUnknown* i_target)>;

  ZORString name;           // the name that templates bind
  ZORString argumentClass;  // the name of the class its arguments are of
  Factory factory;          // never empty: the builder skips a null one
};

class ZORSYPMetaClass {
 public:
  // The introspection meta class of the named class, built on first ask,
  // or null when the class has no builder.
  static const ZORSYPMetaClass* Find(std::string_view i_className);
  // The meta class of the object's nearest class that has one, or null.
  static const ZORSYPMetaClass* Of(ZORBaseUnknown* i_object);

  // The class's name, and the name of its base class as its builder gave it
  // (empty: none).
  const ZORString& GetName() const { return _name; }
  const ZORString& GetBaseName() const { return _baseName; }
  // The meta class of the base class, or of its nearest ancestor that has a
  // builder; null when there is none. Found once, then kept.
  const ZORSYPMetaClass* GetBase() const;
  // A new object of the class from its factory (its creator's reference is the
  // caller's), or null without a factory.
  ZORBaseUnknown* CreateInstance() const { return _factory ? _factory() : nullptr; }

  // The property, event or handler of that name, declared by the class or the
  // nearest base that declares it; null when none does. The declarations live
  // as long as the program.
  const ZORSYPPropertyDecl* FindProperty(std::string_view i_name) const;
  const ZORSYPEventDecl* FindEvent(std::string_view i_name) const;
  const ZORSYPHandlerDecl* FindHandler(std::string_view i_name) const;

  // The properties, events and handlers that the class itself declares, in the
  // order of its builder; those of its bases are not included.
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
