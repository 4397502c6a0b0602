/*
 * Lays out the values of a data block and works on them in raw storage. Add fixes each property's
 * kind and offset; ConstructValues, Read and DestroyValues then reach the values through those two
 * fields alone, so both must stay unchanged while a block uses the layout. ZORSYPDataBlock
 * brackets a block's life with ConstructValues and DestroyValues and checks slots before it calls
 * Read.
 */
#include "ZORSYPDataBlockLayout.h"

#include <new>

#include "ZORISYPValues.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPNames.h"

namespace {
using Kind = ZORSYPDataBlockLayout::Kind;

// The kind a declaration is held as: unboxed only when its default says
// what the value is.
Kind KindOf(std::string_view i_typeName, const ZORBaseUnknown_var& i_default) {
  // The box class must match exactly, since ConstructValues casts the default to it unchecked. An
  // "int" declared with a null default is therefore held as an object.
  const ZORMetaClass* boxClass = i_default ? i_default->GetMetaObject() : nullptr;
  if (i_typeName == "int" && boxClass == ZORBoxingOfint::MetaObject()) return Kind::Int;
  if (i_typeName == "double" && boxClass == ZORBoxingOfdouble::MetaObject()) return Kind::Double;
  if (i_typeName == "ZORUnicodeString" && boxClass == ZORBoxingOfZORUnicodeString::MetaObject()) return Kind::Text;
  return Kind::Object;
}

std::size_t SizeOf(Kind i_kind) {
  switch (i_kind) {
    case Kind::Int:
      return sizeof(int);
    case Kind::Double:
      return sizeof(double);
    case Kind::Text:
      return sizeof(ZORUnicodeString);
    case Kind::Object:
      break;
  }
  return sizeof(ZORBaseUnknown_var);
}

std::size_t AlignOf(Kind i_kind) {
  // Text and object values both use pointer alignment.
  return i_kind == Kind::Int ? alignof(int) : (i_kind == Kind::Double ? alignof(double) : alignof(void*));
}
}  // namespace

// Both strings must be non-null; the factory refuses a null name and passes "" for a null type. It
// also copies a layout that blocks share before adding to it.
void ZORSYPDataBlockLayout::Add(const char* i_name, const char* i_typeName, int i_accessMode,
                                const ZORBaseUnknown_var& i_default) {
  Property property{i_name, i_typeName, i_accessMode, KindOf(i_typeName, i_default), 0, i_default};
  const std::size_t align = AlignOf(property.kind);
  // Rounds the end of the last value up to the new one's alignment: after one 4-byte int, a double
  // aligned to 8 gets offset (4 + 7) / 8 * 8 = 8, and valueBytes becomes 16.
  property.offset = (valueBytes + align - 1) / align * align;
  valueBytes = property.offset + SizeOf(property.kind);
  properties.push_back(std::move(property));
}

int ZORSYPDataBlockLayout::_FindSlot(std::string_view i_name, std::size_t i_next) const {
  if (i_next < properties.size() && ZORSYPNames::Same(properties[i_next].name, i_name)) {
    // Relaxed order is enough: the stored slot is only a hint, and FindSlot checks its range and
    // name before using it.
    std::atomic_ref<std::size_t>(lastFound).store(i_next, std::memory_order_relaxed);
    return static_cast<int>(i_next);
  }
  // Scans from slot 0, as the name may lie before the hint. An unknown name costs a full scan and
  // leaves the hint as it was.
  for (std::size_t slot = 0; slot < properties.size(); ++slot)
    if (ZORSYPNames::Same(properties[slot].name, i_name)) {
      std::atomic_ref<std::size_t>(lastFound).store(slot, std::memory_order_relaxed);
      return static_cast<int>(slot);
    }
  return -1;
}

// Expects uninitialised storage of at least valueBytes bytes; each value starts as a copy of its
// default, object properties sharing the default object itself.
void ZORSYPDataBlockLayout::ConstructValues(std::byte* o_values) const {
  for (const Property& property : properties) {
    std::byte* at = o_values + property.offset;
    switch (property.kind) {
      case Kind::Int:
        new (at) int(static_cast<ZORBoxingOfint*>(property.defaultValue.get())->GetValue());
        break;
      case Kind::Double:
        new (at) double(static_cast<ZORBoxingOfdouble*>(property.defaultValue.get())->GetValue());
        break;
      case Kind::Text:
        new (at) ZORUnicodeString(static_cast<ZORBoxingOfZORUnicodeString*>(property.defaultValue.get())->GetValue());
        break;
      case Kind::Object:
        new (at) ZORBaseUnknown_var(property.defaultValue);
        break;
    }
  }
}

void ZORSYPDataBlockLayout::DestroyValues(std::byte* io_values) const {
  for (const Property& property : properties) {
    std::byte* at = io_values + property.offset;
    // Only text and object values own something to let go of; int and double need no destructor.
    if (property.kind == Kind::Text) std::launder(reinterpret_cast<ZORUnicodeString*>(at))->~ZORUnicodeString();
    if (property.kind == Kind::Object) std::launder(reinterpret_cast<ZORBaseUnknown_var*>(at))->~ZORVar();
  }
}

// The slot is not checked, so a negative result of FindSlot must be caught first. Unboxed kinds
// are boxed anew from the current value, so a box read earlier doesn't follow later writes.
ZORBaseUnknown_var ZORSYPDataBlockLayout::Read(const std::byte* i_values, int i_slot) const {
  const Property& property = properties[static_cast<std::size_t>(i_slot)];
  const std::byte* at = i_values + property.offset;
  switch (property.kind) {
    case Kind::Int:
      return ZORBoxingOfint::Box(*std::launder(reinterpret_cast<const int*>(at)));
    case Kind::Double:
      return ZORBoxingOfdouble::Box(*std::launder(reinterpret_cast<const double*>(at)));
    case Kind::Text:
      return ZORBoxingOfZORUnicodeString::Box(*std::launder(reinterpret_cast<const ZORUnicodeString*>(at)));
    case Kind::Object:
      break;
  }
  return *std::launder(reinterpret_cast<const ZORBaseUnknown_var*>(at));
}

bool ZORSYPDataBlockLayout::_UnboxFlag(const ZORBaseUnknown_var& i_value, int& o_number) {
  bool flag = false;
  if (FAILED(ZORBoxingOfbool::Unbox(i_value, flag))) return false;
  o_number = flag ? 1 : 0;
  return true;
}

// May replace io_value, so the caller passes its own copy of the handle. Null is accepted whatever
// the declared type, and an object that is no box must be of the declared class or derived from
// it.
bool ZORSYPDataBlockLayout::Accepts(const Property& i_property, ZORBaseUnknown_var& io_value) {
  if (auto* boxed = ZORSysDynamicCast<ZORISYPValues>(io_value.get())) {
    if (i_property.typeName == boxed->GetType()) return true;
    bool flag = false;
    // Reached by an "int" property held as an object, for instance one without a default: a true
    // flag is stored as an int box holding 1.
    if (i_property.typeName == "int" && SUCCEEDED(ZORBoxingOfbool::Unbox(io_value, flag))) {
      io_value = ZORBoxingOfint::Box(flag ? 1 : 0);
      return true;
    }
    return false;
  }
  return !io_value || io_value->IsAKindOf(i_property.typeName.c_str());
}
