// ZORICkeParmFactory: makes knowledge parameters. The volatile factory
// (ZORParmDictionary::GetVolatileFactory) makes parameters that belong to
// no document.
//
// CreateCopy makes a new parameter of the same name, type and value. With
// i_withSubCharacteristics False the copy is set (holding the source's value,
// 0 when the source is unset) and has no range holder; with True it also
// takes the source's set state and a copy of its range holder (its own,
// not shared).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORCke.h"
#include "ZORICkeParm.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORICkeParmFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORICkeParmFactory)
 public:
  // Null for a null source.
  virtual ZORICkeParm_var CreateCopy(const ZORICkeParm* i_source, ZORCke::Boolean i_withSubCharacteristics) = 0;
  // A set "Real" parameter of that name and value.
  virtual ZORICkeParm_var CreateReal(const ZORUnicodeString& i_name, double i_value) = 0;
  // i_value in metres.
  virtual ZORICkeParm_var CreateLength(const ZORUnicodeString& i_name, double i_value) = 0;
  // An (unset) list parameter.
  virtual ZORICkeParm_var CreateList(const ZORUnicodeString& i_name) = 0;
};
ZOR_DECLARE_IID(ZORICkeParmFactory);
using ZORICkeParmFactory_var = ZORVar<ZORICkeParmFactory>;
