/*
 * Wraps a ZORKivCkeParmLimits in a ZORBaseUnknown object so that it can travel where objects are
 * expected, such as introspection properties. Box copies the value into a new object and Unbox
 * copies it out, so later changes to either value do not reach the other.
 */
#include "ZORBoxingOfZORKivCkeParmLimits.h"

#include "ZORInterfaceDictionary.h"

ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORKivCkeParmLimits, ZORISYPValues, "ZORNull")

namespace {
// The class implements the boxed-value interface itself: the entry records
// it, with no extension to create.
const bool declaredAtLoad = [] {
  // The constant exists for its initializer, which makes the declaration during static
  // initialization.
  ZORInterfaceDictionary::Declare("ZORBoxingOfZORKivCkeParmLimits", IID_ZORISYPValues);
  return true;
}();
}  // namespace

ZORBaseUnknown_var ZORBoxingOfZORKivCkeParmLimits::Box(const ZORKivCkeParmLimits& i_value) {
  return ZORBaseUnknown_var::Adopt(new ZORBoxingOfZORKivCkeParmLimits(i_value));
}

HRESULT ZORBoxingOfZORKivCkeParmLimits::Unbox(const ZORBaseUnknown_var& i_box, ZORKivCkeParmLimits& o_value) {
  auto* box = ZORSysDynamicCast<ZORBoxingOfZORKivCkeParmLimits>(i_box.get());
  // On failure o_value keeps what the caller had in it.
  if (!box) return E_FAIL;
  o_value = box->_value;
  return S_OK;
}

ZORBoxingOfZORKivCkeParmLimits* ZORBoxingOfZORKivCkeParmLimits::BinaryUnstream(ZORSYPCodedInputStream&) {
  return nullptr;
}

ZORBaseUnknown* ZORBoxingOfZORKivCkeParmLimits::CreateItself() { return nullptr; }

// Compares the held values, not the objects' identity; an object of another class is unequal.
int ZORBoxingOfZORKivCkeParmLimits::Equals(const ZORBaseUnknown_var& i_other) {
  auto* other = ZORSysDynamicCast<ZORBoxingOfZORKivCkeParmLimits>(i_other.get());
  return other && _value.IsEqual(other->_value) ? 1 : 0;
}

const char* ZORBoxingOfZORKivCkeParmLimits::GetType() { return "ZORKivCkeParmLimits"; }

int ZORBoxingOfZORKivCkeParmLimits::BinaryStream(ZORSYPCodedOutputStream&) { return 0; }

ZORBaseUnknown* ZORSYPZORKivCkeParmLimitsBinaryUnstreamer() { return nullptr; }
