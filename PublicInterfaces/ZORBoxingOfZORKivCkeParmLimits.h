// ZORBoxingOfZORKivCkeParmLimits: a ZORKivCkeParmLimits as a boxed value of
// the introspection platform (property "Limits" of the parameter tweaker).
//
// The library enters it in the interface dictionary as implementing
// ZORISYPValues at load. Its attribute-string forms are the exported
// functions below, found by name in the loaded library:
//   ZORSYPZORKivCkeParmLimitsFactory     attribute string -> boxed value
//   ZORSYPZORKivCkeParmLimitsSerializer  boxed value -> attribute string
//   ZORSYPZORKivCkeParmLimitsBinaryUnstreamer  null: no binary form
// The factory reads names min, max, step (numbers, "." or the locale's
// decimal character) and minReachable, maxReachable (TRUE or FALSE); the
// serializer writes min, max, step in that order, each number as the
// shortest text that reads back to the same double, a bound's reachable
// flag only when it is FALSE, and nothing for an absent limit.
//
// Not supported: binary streaming (BinaryStream writes nothing).
#pragma once

#include "ZORISYPValues.h"
#include "ZORKivCkeParmLimits.h"
#include "ZORSYPFactoryResult.h"
#include "ZORUnicodeString.h"

class ZORBoxingOfZORKivCkeParmLimits : public ZORISYPValues {
  ZOR_DECLARE_CLASS(ZORBoxingOfZORKivCkeParmLimits)
 public:
  // A box holding a copy of i_value (no limit by default).
  explicit ZORBoxingOfZORKivCkeParmLimits(const ZORKivCkeParmLimits& i_value = ZORKivCkeParmLimits())
      : _value(i_value) {}
  ~ZORBoxingOfZORKivCkeParmLimits() override = default;

  // A new box holding a copy; the handle holds its only reference.
  static ZORBaseUnknown_var Box(const ZORKivCkeParmLimits& i_value);
  // S_OK and the value when i_box is a boxed limits value; E_FAIL and
  // o_value untouched otherwise.
  static HRESULT Unbox(const ZORBaseUnknown_var& i_box, ZORKivCkeParmLimits& o_value);
  // Null: the value has no binary form.
  static ZORBoxingOfZORKivCkeParmLimits* BinaryUnstream(ZORSYPCodedInputStream& i_stream);
  // Null: a box is made with its value, by Box.
  static ZORBaseUnknown* CreateItself();

  // The value held.
  const ZORKivCkeParmLimits& GetValue() const { return _value; }

  int Equals(const ZORBaseUnknown_var& i_other) override;
  const char* GetType() override;
  int BinaryStream(ZORSYPCodedOutputStream& o_stream) override;

 private:
  ZORKivCkeParmLimits _value;
};

// The error code of every failure of ZORSYPZORKivCkeParmLimitsFactory: the
// attribute string does not describe limits (its message says why).
inline constexpr int ZORKivCkeParmLimitsInvalidInput = 3;

// C++ types cross these C-named functions: callers are C++ code that finds
// them by name (dlsym) and knows their signatures.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" {
ZORSYPFactoryResult ZORSYPZORKivCkeParmLimitsFactory(const ZORUnicodeString& i_attributes);
HRESULT ZORSYPZORKivCkeParmLimitsSerializer(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_attributes);
ZORBaseUnknown* ZORSYPZORKivCkeParmLimitsBinaryUnstreamer();
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
