/*
 * Registers a builder for each introspectable class and, when asked, runs its build function to
 * fill a new meta class. While Build runs, that meta class is held in _pending; the adding methods
 * write into it and do nothing at other times.
 */
#include "ZORSYPMetaClassBuilder.h"

#include <unordered_map>

#include "ZORISYPIntrospectable.h"
#include "ZORInterfaceDictionary.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORStringViews.h"

namespace {
std::unordered_map<std::string, ZORSYPMetaClassBuilder*>& Builders() {
  // A local static is created on first use, so builders that are globals in other source files can
  // register whatever the order of initialization.
  static std::unordered_map<std::string, ZORSYPMetaClassBuilder*> builders;
  return builders;
}
}  // namespace

ZORSYPMetaClassBuilder::ZORSYPMetaClassBuilder(const char* i_className, BuildFunction i_build)
    : _className(i_className), _build(i_build) {
  Builders()[_className + "SYPMetaClassBuilder"] = this;
  // An implementation declared earlier for the class is kept; the adapter is only the default.
  if (!ZORInterfaceDictionary::Provides(_className, IID_ZORISYPIntrospectable))
    ZORInterfaceDictionary::Declare(_className, IID_ZORISYPIntrospectable,
                                    &ZORToCreateBOA<ZORSYPIntrospectableAdapter>);
}

ZORSYPMetaClassBuilder* ZORSYPMetaClassBuilder::Find(std::string_view i_builderName) {
  const auto found = Builders().find(std::string(i_builderName));
  return found == Builders().end() ? nullptr : found->second;
}

std::unique_ptr<ZORSYPMetaClass> ZORSYPMetaClassBuilder::Build() {
  _pending.reset(new ZORSYPMetaClass(_className.c_str()));
  if (_build) _build(*this);
  auto meta = std::move(_pending);
  // The index is filled last because it points into the property list and views its names, which
  // could move while the list grows. When two properties share a name, the later one takes the
  // index entry.
  for (const auto& property : meta->_properties) meta->_propertyIndex[ZORView(property.name)] = &property;
  return meta;
}

void ZORSYPMetaClassBuilder::_AddProperty(ZORSYPPropertyDecl&& i_property) {
  if (_pending) _pending->_properties.push_back(std::move(i_property));
}

void ZORSYPMetaClassBuilder::_AddHandler(ZORSYPHandlerDecl&& i_handler) {
  if (_pending) _pending->_handlers.push_back(std::move(i_handler));
}

void ZORSYPMetaClassBuilder::SetEventHandlers(const char* i_name, const char* i_argumentClass,
                                              ZORSYPEventHandlerFactory i_factory) {
  if (i_factory) _AddHandler({i_name, i_argumentClass, i_factory});
}

void ZORSYPMetaClassBuilder::SetEvents(const char* i_name, ZORSYPEvent* (*i_accessor)()) {
  if (_pending) _pending->_events.push_back({i_name, i_accessor});
}

void ZORSYPMetaClassBuilder::CreateMetaClass(ZORMetaClass::Factory i_factory, const char* i_baseClassName) {
  if (!_pending) return;
  _pending->_factory = i_factory;
  _pending->_baseName = i_baseClassName ? i_baseClassName : "";
}
