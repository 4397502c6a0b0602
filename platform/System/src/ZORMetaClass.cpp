/*
 * Describes classes at run time and finds those descriptions by name. Kinship is tested by
 * following the base links from a class upwards, and the registry is a separate map that takes no
 * part in that walk.
 */
#include "ZORMetaClass.h"

#include <cstring>
#include <string>
#include <unordered_map>

ZORMetaClass::ZORMetaClass(const char* i_name, const IID& i_iid, BaseGetter i_base, const char* i_lateType,
                           const char* i_framework, Caster i_caster, Factory i_factory)
    : _name(i_name),
      _iid(i_iid),
      _base(i_base),
      _lateType(i_lateType),
      _framework(i_framework),
      _caster(i_caster),
      _factory(i_factory) {}

// The walk starts at the class itself, so a class is a kind of itself.
bool ZORMetaClass::IsAKindOf(std::string_view i_name) const {
  for (const ZORMetaClass* meta = this; meta; meta = meta->GetBase())
    if (i_name == meta->_name) return true;
  return false;
}

// Compares descriptions by address, not by name; a null argument matches nothing, because the loop
// ends before it compares null.
bool ZORMetaClass::IsAKindOf(const ZORMetaClass* i_other) const {
  for (const ZORMetaClass* meta = this; meta; meta = meta->GetBase())
    if (meta == i_other) return true;
  return false;
}

namespace {
std::unordered_map<std::string_view, const ZORMetaClass*>& Registry() {
  // Built on first use, so classes can register while other static objects are still being
  // initialised.
  static std::unordered_map<std::string_view, const ZORMetaClass*> registry;
  return registry;
}
}  // namespace

const ZORMetaClass* ZORMetaClassRegistry::Register(const ZORMetaClass* i_meta) {
  // The key only views the name, whose characters must outlive the registry. Registering a name
  // again replaces the description found under it.
  Registry()[i_meta->GetName()] = i_meta;
  return i_meta;
}

const ZORMetaClass* ZORMetaClassRegistry::Find(std::string_view i_name) {
  const auto found = Registry().find(i_name);
  return found == Registry().end() ? nullptr : found->second;
}
