#include "ZORSYPBoxing.h"

#include "ZORInterfaceDictionary.h"

ZOR_IMPLEMENT_CLASS(ZORBoxingOfint, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfdouble, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORUnicodeString, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORString, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfbool, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfunsignedchar, ZORISYPValues, "ZORNull")

namespace {
const bool zorBoxesDeclared = [] {
  for (const char* name : {"ZORBoxingOfint", "ZORBoxingOfdouble", "ZORBoxingOfZORUnicodeString", "ZORBoxingOfZORString",
                           "ZORBoxingOfbool", "ZORBoxingOfunsignedchar"})
    ZORInterfaceDictionary::Declare(name, IID_ZORISYPValues);
  return true;
}();
}  // namespace
