// The interface dictionary: which classes (or late types) provide which
// interfaces beyond those on their own class chain.
//
// An entry names a class or a late type, an interface identifier and, for
// an extension, the function that creates the extension object for one
// object (ToCreateBOA). An entry without a function only records that the
// class implements the interface itself (boxed values, data providers).
#pragma once

#include <string>
#include <string_view>

#include "ZORIID.h"

class ZORBaseUnknown;
class ZORMetaClass;

using ZORExtensionFactory = ZORBaseUnknown* (*)(ZORBaseUnknown* i_owner);

// One entry of the dictionary.
struct ZORInterfaceEntry {
  std::string name;                 // class name or late type
  IID iid;                          // the interface provided
  ZORExtensionFactory toCreateBOA;  // null: the class implements the interface itself
};

class ZORInterfaceDictionary {
 public:
  // Records that the class or late type provides the interface: through
  // extensions that i_toCreateBOA makes, or itself when it is null. A
  // second declaration of the same pair replaces the first one's function.
  static void Declare(std::string_view i_classOrLateType, const IID& i_iid,
                      ZORExtensionFactory i_toCreateBOA = nullptr);
  // The entry for the class chain of i_meta (each class, then its late
  // type), or null.
  static const ZORInterfaceEntry* Find(const ZORMetaClass* i_meta, const IID& i_iid);
  // True when the dictionary has an entry of that very name for the
  // interface (the name's base classes are not looked at).
  static bool Provides(std::string_view i_classOrLateType, const IID& i_iid);
};

// Creates an extension object of class Ext for its owner: the usual
// ToCreateBOA function of an extension entry.
template <class Ext>
ZORBaseUnknown* ZORToCreateBOA(ZORBaseUnknown* /*i_owner*/) {
  return new Ext();
}
