// ZORSYPValueTraits<T>: how a C++ value travels as a property value.
//
// Plain types go through their box class; pointers and handles to objects
// of the object model travel as the object itself. A value type of another
// framework or of the library specialises the traits next to its box.
#pragma once

#include <type_traits>

#include "ZORSYPBoxing.h"
#include "ZORVar.h"

template <class T, class Enable = void>
struct ZORSYPValueTraits;

template <class T, class Box>
struct ZORSYPBoxedValueTraits {
  static ZORBaseUnknown_var Box_(const T& i_value) { return Box::Box(i_value); }
  static bool Unbox(const ZORBaseUnknown_var& i_value, T& o_value) { return SUCCEEDED(Box::Unbox(i_value, o_value)); }
};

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
  static ZORBaseUnknown_var Box_(T* i_value) { return ZORBaseUnknown_var(i_value); }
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

template <class T>
struct ZORSYPValueTraits<ZORVar<T>> {
  static ZORBaseUnknown_var Box_(const ZORVar<T>& i_value) { return ZORBaseUnknown_var(i_value.get()); }
  static bool Unbox(const ZORBaseUnknown_var& i_value, ZORVar<T>& o_value) {
    ZORVar<T> object(i_value);
    if (i_value && !object) return false;
    o_value = object;
    return true;
  }
};
