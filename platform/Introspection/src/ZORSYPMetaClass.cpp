/*
 * Finds the properties, events and handlers declared for a class by name, building each class's
 * declarations on first demand. An object's class is mapped to its nearest ancestor that has a
 * builder, and member lookups climb from there through GetBase, so a derived declaration hides a
 * base one of the same name.
 */
#include "ZORSYPMetaClass.h"

#include <iterator>
#include <memory>
#include <string>

#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPNames.h"
#include "ZORStringViews.h"

namespace {
std::unordered_map<std::string, std::unique_ptr<ZORSYPMetaClass>>& Built() {
  static std::unordered_map<std::string, std::unique_ptr<ZORSYPMetaClass>> built;
  return built;
}
std::unordered_map<const ZORMetaClass*, const ZORSYPMetaClass*>& ByObjectClass() {
  static std::unordered_map<const ZORMetaClass*, const ZORSYPMetaClass*> byClass;
  return byClass;
}
}  // namespace

const ZORSYPMetaClass* ZORSYPMetaClass::Find(std::string_view i_className) {
  const std::string name(i_className);
  if (const auto found = Built().find(name); found != Built().end()) return found->second.get();
  // For the class name "Panel" this asks for "PanelSYPMetaClassBuilder", the key under which the
  // builder's constructor registers itself.
  ZORSYPMetaClassBuilder* builder = ZORSYPMetaClassBuilder::Find(name + "SYPMetaClassBuilder");
  if (!builder) return nullptr;
  auto meta = builder->Build();
  return (Built()[name] = std::move(meta)).get();
}

const ZORSYPMetaClass* ZORSYPMetaClass::Of(ZORBaseUnknown* i_object) {
  if (!i_object) return nullptr;
  const ZORMetaClass* objectClass = i_object->GetMetaObject();
  // Objects of one class are often asked in a row (the rows of a model).
  static const ZORMetaClass* lastClass = nullptr;
  static const ZORSYPMetaClass* lastMeta = nullptr;
  if (objectClass == lastClass) return lastMeta;
  if (const auto found = ByObjectClass().find(objectClass); found != ByObjectClass().end()) {
    lastClass = objectClass;
    lastMeta = found->second;
    return lastMeta;
  }
  const ZORSYPMetaClass* meta = nullptr;
  // If class C has no builder but its base B has one, objects of C get the meta class of B.
  for (const ZORMetaClass* c = objectClass; c && !meta; c = c->GetBase()) meta = Find(c->GetName());
  // A null result is stored as well, so the chain is walked once per class. A builder must
  // therefore be registered before the first object of its class is asked about.
  ByObjectClass()[objectClass] = meta;
  return meta;
}

const ZORSYPMetaClass* ZORSYPMetaClass::GetBase() const {
  if (_baseResolved) return _base;
  // Set before the search so that a base that cannot be found is not searched for again; _base
  // then stays null.
  _baseResolved = true;
  if (_baseName.IsEmpty()) return nullptr;
  if ((_base = Find(ZORView(_baseName)))) return _base;
  // A base without a builder of its own: its nearest ancestor that has one.
  const ZORMetaClass* baseClass = ZORMetaClassRegistry::Find(ZORView(_baseName));
  for (const ZORMetaClass* c = baseClass ? baseClass->GetBase() : nullptr; c && !_base; c = c->GetBase())
    _base = Find(c->GetName());
  return _base;
}

const ZORSYPPropertyDecl* ZORSYPMetaClass::FindProperty(std::string_view i_name) const {
  for (const RecentProperty& recent : _recent)
    if (recent.property && ZORSYPNames::Same(recent.name, i_name)) return recent.property;
  for (const ZORSYPMetaClass* meta = this; meta; meta = meta->GetBase())
    if (const auto found = meta->_propertyIndex.find(i_name); found != meta->_propertyIndex.end()) {
      // The slots are overwritten in turn. The stored name is a view of the declaration's own
      // text, because the caller's text may be gone by the next lookup. An inherited property is
      // remembered in the class that was asked, which saves the climb next time.
      _recent[_nextRecent++ % std::size(_recent)] = {ZORView(found->second->name), found->second};
      return found->second;
    }
  return nullptr;
}

const ZORSYPEventDecl* ZORSYPMetaClass::FindEvent(std::string_view i_name) const {
  for (const ZORSYPMetaClass* meta = this; meta; meta = meta->GetBase())
    for (const auto& event : meta->_events)
      if (ZORView(event.name) == i_name) return &event;
  return nullptr;
}

const ZORSYPHandlerDecl* ZORSYPMetaClass::FindHandler(std::string_view i_name) const {
  for (const ZORSYPMetaClass* meta = this; meta; meta = meta->GetBase())
    for (const auto& handler : meta->_handlers)
      if (ZORView(handler.name) == i_name) return &handler;
  return nullptr;
}
