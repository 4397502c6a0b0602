// Boxed values of the platform's plain types.
//
// Each ZORBoxingOf<type> holds one value. Box makes a new box whose only
// reference the returned handle holds; Unbox copies the value out of a box
// of the same class and fails (negative result, output untouched) on any
// other object, null included.
#pragma once

#include <cstddef>

#include "ZORISYPValues.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"

// Boxes are made and dropped for every property read by name: their
// memory is kept for reuse by size (a few blocks of each), so that a loop
// of reads does not go to the allocator for each one.
namespace ZORSYPBoxMemory {
// A block of i_size bytes for a box: one kept from an earlier box of that size, or a new one.
void* Take(std::size_t i_size);
// Takes back a box's block of i_size bytes, kept for the next box of that size.
void Give(void* i_block, std::size_t i_size) noexcept;
}  // namespace ZORSYPBoxMemory

// The box of one value of type T, compared with boxes of its own class by
// value; the ZORBoxingOf classes derive from it.
template <class T>
class ZORSYPBox : public ZORISYPValues {
 public:
  // A box holding a copy of i_value.
  explicit ZORSYPBox(const T& i_value = T{}) : _value(i_value) {}

  // Boxes take their memory from the blocks kept by size.
  static void* operator new(std::size_t i_size) { return ZORSYPBoxMemory::Take(i_size); }
  // Gives the box's memory back to the blocks kept by size.
  static void operator delete(void* i_block, std::size_t i_size) noexcept { ZORSYPBoxMemory::Give(i_block, i_size); }
  // The value held.
  const T& GetValue() const { return _value; }

  int Equals(const ZORBaseUnknown_var& i_other) override {
    // Same meta class means same box class, which derives from this template.
    if (!i_other || i_other->GetMetaObject() != GetMetaObject()) return 0;
    return static_cast<ZORSYPBox*>(i_other.get())->_value == _value ? 1 : 0;
  }
  int BinaryStream(ZORSYPCodedOutputStream&) override { return 0; }

 protected:
  T _value;  // the value held
};

// Declares BoxClass, the box of ValueType whose GetType is TypeName. Box makes
// a new box, whose only reference the handle holds; Unbox gives S_OK and copies
// the value out of a BoxClass (or a class derived from it), E_FAIL and o_value
// untouched for any other object or null.
#define ZOR_DECLARE_BOXING(BoxClass, ValueType, TypeName)                       \
  class BoxClass : public ZORSYPBox<ValueType> {                                \
    ZOR_DECLARE_CLASS(BoxClass)                                                 \
   public:                                                                      \
    using Value = ValueType;                                                    \
    explicit BoxClass(const Value& i_value = Value{}) : ZORSYPBox(i_value) {}   \
    const char* GetType() override { return TypeName; }                         \
    static ZORBaseUnknown_var Box(const ValueType& i_value) {                   \
      return ZORBaseUnknown_var::Adopt(new BoxClass(i_value));                  \
    }                                                                           \
    static HRESULT Unbox(const ZORBaseUnknown_var& i_box, ValueType& o_value) { \
      auto* box = ZORSysDynamicCast<BoxClass>(i_box.get());                     \
      if (!box) return E_FAIL;                                                  \
      o_value = box->GetValue();                                                \
      return S_OK;                                                              \
    }                                                                           \
  };

ZOR_DECLARE_BOXING(ZORBoxingOfint, int, "int")
ZOR_DECLARE_BOXING(ZORBoxingOfdouble, double, "double")
ZOR_DECLARE_BOXING(ZORBoxingOfZORUnicodeString, ZORUnicodeString, "ZORUnicodeString")
ZOR_DECLARE_BOXING(ZORBoxingOfZORString, ZORString, "ZORString")
ZOR_DECLARE_BOXING(ZORBoxingOfbool, bool, "bool")
ZOR_DECLARE_BOXING(ZORBoxingOfunsignedchar, unsigned char, "unsigned char")
