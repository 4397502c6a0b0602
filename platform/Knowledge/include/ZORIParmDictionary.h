// The parameter dictionary: the types of knowledge parameters by name and
// the volatile factory.
//
// ZORCkeGlobalFunctions::GetParmDictionary gives the one dictionary;
// FindType knows "Real", "Length" and "List" and gives null for any other
// name. ZORParmDictionary's static accessors give the same objects, so a
// parameter's type compares with them by identity.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORICkeParmFactory.h"
#include "ZORICkeType.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORIParmDictionary : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIParmDictionary)
 public:
  // The type of that name, or null (above).
  virtual ZORICkeType_var FindType(const ZORUnicodeString& i_name) const = 0;
};
ZOR_DECLARE_IID(ZORIParmDictionary);
using ZORIParmDictionary_var = ZORVar<ZORIParmDictionary>;

// The services' dictionary.
class ZORParmDictionary : public ZORIParmDictionary {
  ZOR_DECLARE_CLASS(ZORParmDictionary)
 public:
  // The factory of volatile parameters (of no document); the same on every
  // call.
  static ZORICkeParmFactory_var GetVolatileFactory();
  // The types "Real", "Length" (a kind of "Real", shown in millimetres at
  // first) and "List"; each the same object on every call.
  static ZORICkeType_var RealType();
  static ZORICkeType_var LengthType();
  static ZORICkeType_var ListType();

  // "Real", "Length" or "List" as the accessors above give them; null for any
  // other name.
  ZORICkeType_var FindType(const ZORUnicodeString& i_name) const override;
};

// The services' entry points.
class ZORCkeGlobalFunctions {
 public:
  // The one dictionary; the same on every call.
  static ZORIParmDictionary_var GetParmDictionary();
};
