/*
 * Creates a knowledge value from a double and returns it through its interface as a handle.
 */
#include "ZORICkeValue.h"

ZOR_IMPLEMENT_INTERFACE(ZORICkeValue, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F51}")
ZOR_IMPLEMENT_CLASS(ZORCkeValue, ZORICkeValue, "ZORNull")

ZORICkeValue_var ZORCkeValue::Create(double i_value) {
  ZORVar<ZORCkeValue> value = ZORNew<ZORCkeValue>(i_value);
  return ZORICkeValue_var(value.get());
}
