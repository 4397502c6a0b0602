// ZORSYPValueTraits<T>: how a C++ value travels as a property value.
//
// Plain types go through their box class; pointers and handles to objects
// of the object model travel as the object itself. A value type of another
// framework or of the library specialises the traits next to its box.
#pragma once

#include <type_traits>

#include "ZORSYPBoxing.h"
#include "ZORVar.h"

// Declared only: a type without a specialisation cannot be a property value
// (the build fails).
template <class T, class Enable = void>
struct ZORSYPValueTraits;

// The traits of a value type T that travels in its box class Box (a class made
// by ZOR_DECLARE_BOXING, or one with the same Box and Unbox).
template <class T, class Box>
struct ZORSYPBoxedValueTraits {
  // A new box holding a copy of the value; the handle holds its only reference.
  static ZORBaseUnknown_var Box_(const T& i_value) { return Box::Box(i_value); }
  // True and the value copied out of a box of class Box; false and o_value
  // untouched for any other object or null.
  static bool Unbox(const ZORBaseUnknown_var& i_value, T& o_value) { return SUCCEEDED(Box::Unbox(i_value, o_value)); }
};

// The platform's plain types, each in its box class.
template <>
struct ZORSYPValueTraits<int> : ZORSYPBoxedValueTraits<int, ZORBoxingOfint> {};
template <>
struct ZORSYPValueTraits<double> : ZORSYPBoxedValueTraits<double, ZORBoxingOfdouble> {};
template <>
struct ZORSYPValueTraits<bool> : ZORSYPBoxedValueTraits<bool, ZORBoxingOfbool> {};
template <>
struct ZORSYPValueTraits<unsigned char> : ZORSYPBoxedValueTraits<unsigned char, ZORBoxingOfunsignedchar> {};
template <>
struct ZORSYPValueTraits<ZORUnicodeString> : ZORSYPBoxedValueTraits<ZORUnicodeString, ZORBoxingOfZORUnicodeString> {};
template <>
struct ZORSYPValueTraits<ZORString> : ZORSYPBoxedValueTraits<ZORString, ZORBoxingOfZORString> {};

// An object property: null clears it, an object of class T (through its
// meta class) sets it, any other object is refused.
template <class T>
struct ZORSYPValueTraits<T*, std::enable_if_t<std::is_base_of_v<ZORBaseUnknown, T>>> {
  // The object itself, in a handle that adds a reference; null stays null.
  static ZORBaseUnknown_var Box_(T* i_value) { return ZORBaseUnknown_var(i_value); }
  // True with o_value null for null, or the object when its class is T or
  // derived from T; false and o_value untouched otherwise. o_value holds no
  // reference.
  static bool Unbox(const ZORBaseUnknown_var& i_value, T*& o_value) {
    if (!i_value) {
      o_value = nullptr;
      return true;
    }
    T* object = ZORSysDynamicCast<T>(i_value.get());
    if (!object) return false;
    o_value = object;
    return true;
  }
};

// A handle property: as a pointer, but an object that provides T's interface
// through QueryInterface (an extension, say) is taken too.
template <class T>
struct ZORSYPValueTraits<ZORVar<T>> {
  // The object itself, in a handle that adds a reference; null stays null.
  static ZORBaseUnknown_var Box_(const ZORVar<T>& i_value) { return ZORBaseUnknown_var(i_value.get()); }
  // True with o_value null for null, or holding the object's T; false and
  // o_value untouched when the object is no T and does not provide it.
  static bool Unbox(const ZORBaseUnknown_var& i_value, ZORVar<T>& o_value) {
    ZORVar<T> object(i_value);
    if (i_value && !object) return false;
    o_value = object;
    return true;
  }
};
