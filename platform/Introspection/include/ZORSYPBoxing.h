// Boxed values of the platform's plain types.
//
// Each ZORBoxingOf<type> holds one value. Box makes a new box whose only
// reference the returned handle holds; Unbox copies the value out of a box
// of the same class and fails (negative result, output untouched) on any
// other object, null included.
#pragma once

#include <cstddef>

#include "ZORFirstThread.h"
#include "ZORISYPValues.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"

// Boxes are made and dropped for every property read by name: their
// memory is kept for reuse by size (a few blocks of each), so that a loop
// of reads does not go to the allocator for each one; and a box dropped
// while nothing else knows it (no other reference, no weak reference, no
// extension) is kept whole, a few of each class, and given the next value
// of its class: a read then neither builds nor destroys an object.
namespace ZORSYPBoxMemory {
// A block of i_size bytes for a box: one kept from an earlier box of that size, or a new one.
void* Take(std::size_t i_size);
// Takes back a box's block of i_size bytes, kept for the next box of that size.
void Give(void* i_block, std::size_t i_size) noexcept;
// The boxes of one class kept whole for reuse.
struct Spares {
  ZORBaseUnknown* boxes[4];  // each holds the one reference that kept it
  unsigned count;            // how many of boxes are kept
  ZORFirstThread thread;     // the thread they are kept for
};
// A kept box of the class, its one reference now the caller's; null when none is kept for this thread.
inline ZORBaseUnknown* TakeSpare(Spares& io_spares) noexcept {
  // The thread first: the count is the serving thread's alone.
  if (!io_spares.thread.IsCaller() || io_spares.count == 0) return nullptr;
  return io_spares.boxes[--io_spares.count];
}
// Keeps a box whose last reference is being released, when nothing else knows it; false: release it as usual.
bool KeepSpare(Spares& io_spares, ZORBaseUnknown* i_box) noexcept;
// Whether a value is a long text, whose box is not kept (its storage would stay with it).
template <class T>
bool IsLong(const T& i_value) {
  if constexpr (requires { i_value.GetLengthInByte(); })
    return i_value.GetLengthInByte() > 256;
  else
    return false;
}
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
// a new box, whose only reference the handle holds (a box kept whole from an
// earlier read when there is one); Unbox gives S_OK and copies the value out
// of a BoxClass, E_FAIL and o_value untouched for any other object or null.
// No class derives from a box class. Release keeps a box that nothing else
// knows for the next Box of its class.
#define ZOR_DECLARE_BOXING(BoxClass, ValueType, TypeName)                                                \
  class BoxClass final : public ZORSYPBox<ValueType> {                                                   \
    ZOR_DECLARE_CLASS(BoxClass)                                                                          \
   public:                                                                                               \
    using Value = ValueType;                                                                             \
    explicit BoxClass(const Value& i_value = Value{}) : ZORSYPBox(i_value) {}                            \
    const char* GetType() override { return TypeName; }                                                  \
    static ZORBaseUnknown_var Box(const ValueType& i_value) {                                            \
      if (auto* spare = static_cast<BoxClass*>(ZORSYPBoxMemory::TakeSpare(_Spares()))) {                 \
        spare->_value = i_value;                                                                         \
        return ZORBaseUnknown_var::Adopt(spare);                                                         \
      }                                                                                                  \
      return ZORBaseUnknown_var::Adopt(new BoxClass(i_value));                                           \
    }                                                                                                    \
    static HRESULT Unbox(const ZORBaseUnknown_var& i_box, ValueType& o_value) {                          \
      /* No class derives from a box class: the meta class says it all. */                               \
      static const ZORMetaClass* const self = MetaObject();                                              \
      ZORBaseUnknown* object = i_box.get();                                                              \
      if (!object || object->GetMetaObject() != self) return E_FAIL;                                     \
      o_value = static_cast<BoxClass*>(object)->_value;                                                  \
      return S_OK;                                                                                       \
    }                                                                                                    \
    ULONG Release() override {                                                                           \
      const bool kept = !ZORSYPBoxMemory::IsLong(_value) && ZORSYPBoxMemory::KeepSpare(_Spares(), this); \
      return kept ? 0 : ZORSYPBox::Release();                                                            \
    }                                                                                                    \
                                                                                                         \
   private:                                                                                              \
    static ZORSYPBoxMemory::Spares& _Spares() {                                                          \
      static constinit ZORSYPBoxMemory::Spares spares{};                                                 \
      return spares;                                                                                     \
    }                                                                                                    \
  };

ZOR_DECLARE_BOXING(ZORBoxingOfint, int, "int")
ZOR_DECLARE_BOXING(ZORBoxingOfdouble, double, "double")
ZOR_DECLARE_BOXING(ZORBoxingOfZORUnicodeString, ZORUnicodeString, "ZORUnicodeString")
ZOR_DECLARE_BOXING(ZORBoxingOfZORString, ZORString, "ZORString")
ZOR_DECLARE_BOXING(ZORBoxingOfbool, bool, "bool")
ZOR_DECLARE_BOXING(ZORBoxingOfunsignedchar, unsigned char, "unsigned char")
