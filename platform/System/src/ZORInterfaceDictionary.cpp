/*
 * Maps a class or late type name together with an interface identifier to the factory of the
 * extension that implements it. Declarations fill one process-wide list, and a lookup climbs the
 * class chain through it until an entry fits.
 */
#include "ZORInterfaceDictionary.h"

#include <vector>

#include "ZORMetaClass.h"

namespace {
std::vector<ZORInterfaceEntry>& Entries() {
  static std::vector<ZORInterfaceEntry> entries;
  return entries;
}

const ZORInterfaceEntry* FindByName(std::string_view i_name, const IID& i_iid) {
  for (const auto& entry : Entries())
    if (entry.iid == i_iid && entry.name == i_name) return &entry;
  return nullptr;
}
}  // namespace

void ZORInterfaceDictionary::Declare(std::string_view i_classOrLateType, const IID& i_iid,
                                     ZORExtensionFactory i_toCreateBOA) {
  for (auto& entry : Entries())
    if (entry.iid == i_iid && entry.name == i_classOrLateType) {
      // A repeated declaration replaces the factory in place, so there is one entry per pair and
      // pointers to it stay valid.
      entry.toCreateBOA = i_toCreateBOA;
      return;
    }
  Entries().push_back({std::string(i_classOrLateType), i_iid, i_toCreateBOA});
}

const ZORInterfaceEntry* ZORInterfaceDictionary::Find(const ZORMetaClass* i_meta, const IID& i_iid) {
  for (const ZORMetaClass* meta = i_meta; meta; meta = meta->GetBase()) {
    // At each level the class name goes before its late type, and a derived class before its base,
    // so the nearest declaration wins.
    if (const auto* entry = FindByName(meta->GetName(), i_iid)) return entry;
    const std::string_view lateType = meta->GetLateType() ? meta->GetLateType() : "";
    if (!lateType.empty() && lateType != "ZORNull")
      if (const auto* entry = FindByName(lateType, i_iid)) return entry;
  }
  return nullptr;
}

// Matches the exact name only, without climbing to base classes, and is true even when the entry's
// factory is null.
bool ZORInterfaceDictionary::Provides(std::string_view i_classOrLateType, const IID& i_iid) {
  return FindByName(i_classOrLateType, i_iid) != nullptr;
}
