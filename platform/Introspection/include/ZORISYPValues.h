// ZORISYPValues: the boxed-value interface of the introspection platform.
//
// Property values travel by name as boxed values: an object holding one
// value of a known type, compared with Equals and named by GetType. Values
// of object type are not boxed: the object itself travels.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORSYPCodedOutputStream;
class ZORSYPCodedInputStream;

class ZORISYPValues : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORISYPValues)
 public:
  // 1 when the other object holds an equal value of the same type, else 0.
  virtual int Equals(const ZORBaseUnknown_var& i_other) = 0;
  // The name of the value's type ("int", "ZORUnicodeString"...).
  virtual const char* GetType() = 0;
  // Binary form of the value; 0 bytes when the type has none.
  virtual int BinaryStream(ZORSYPCodedOutputStream& o_stream) = 0;
};
ZOR_DECLARE_IID(ZORISYPValues);

using ZORISYPValues_var = ZORVar<ZORISYPValues>;

// The binary streams of boxed values. No value type of this platform has a
// binary form yet; the streams are named so that the operations exist.
class ZORSYPCodedOutputStream {};
class ZORSYPCodedInputStream {};
