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
  virtual ZORICkeType_var FindType(const ZORUnicodeString& i_name) const = 0;
};
ZOR_DECLARE_IID(ZORIParmDictionary);
using ZORIParmDictionary_var = ZORVar<ZORIParmDictionary>;

class ZORParmDictionary : public ZORIParmDictionary {
  ZOR_DECLARE_CLASS(ZORParmDictionary)
 public:
  static ZORICkeParmFactory_var GetVolatileFactory();
  static ZORICkeType_var RealType();
  static ZORICkeType_var LengthType();
  static ZORICkeType_var ListType();

  ZORICkeType_var FindType(const ZORUnicodeString& i_name) const override;
};

class ZORCkeGlobalFunctions {
 public:
  static ZORIParmDictionary_var GetParmDictionary();
};
