// ZORVar<T>: the counted handle of the host's object model (the "_var" handles).
//
// A handle holds one reference. Assigning an object of T (or of a class
// derived from T) keeps it as it is; assigning any other object asks it for
// T's identifier, and the handle is null when the object lacks the
// interface. Adopt takes over the creator's reference of a new object.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "ZORBaseUnknown.h"

template <class T>
class ZORVar {
 public:
  ZORVar() = default;
  // A null handle.
  ZORVar(std::nullptr_t) {}
  // Holds the object (null allowed), adding a reference; a new object's
  // first reference is taken over with Adopt instead.
  ZORVar(T* i_object) : _p(i_object) { _AddRef(); }
  // Holds an object of another class: one derived from T as it is, any
  // other as QueryInterface gives it for T's identifier (null when it lacks
  // T); a reference is added either way.
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_base_of_v<ZORBaseUnknown, U>) ZORVar(U* i_object) { _Assign(i_object); }
  // Shares the other handle's object, adding a reference.
  ZORVar(const ZORVar& i_other) : _p(i_other._p) { _AddRef(); }
  // Takes over the other handle's reference; the other is left null.
  ZORVar(ZORVar&& i_other) noexcept : _p(std::exchange(i_other._p, nullptr)) {}
  // The other handle's object, as from a pointer of its class (above).
  template <class U>
  requires(!std::is_same_v<U, T>) ZORVar(const ZORVar<U>& i_other) { _Assign(i_other.get()); }
  // Releases the reference held.
  ~ZORVar() { _Release(); }

  // Shares the other handle's object; the one held before is released.
  ZORVar& operator=(const ZORVar& i_other) {
    if (this != &i_other) ZORVar(i_other).swap(*this);
    return *this;
  }
  // Takes over the other handle's reference; the one held before is
  // released, the other handle is left null.
  ZORVar& operator=(ZORVar&& i_other) noexcept {
    ZORVar(std::move(i_other)).swap(*this);
    return *this;
  }
  // Holds the object (null allowed), adding a reference; the one held
  // before is released.
  ZORVar& operator=(T* i_object) {
    ZORVar(i_object).swap(*this);
    return *this;
  }
  // Holds an object of another class, as the constructor does; the one
  // held before is released.
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_base_of_v<ZORBaseUnknown, U>) ZORVar& operator=(U* i_object) {
    ZORVar(i_object).swap(*this);
    return *this;
  }
  // The other handle's object, as from a pointer of its class; the one
  // held before is released.
  template <class U>
  requires(!std::is_same_v<U, T>) ZORVar& operator=(const ZORVar<U>& i_other) {
    ZORVar(i_other).swap(*this);
    return *this;
  }
  // Releases the reference held; the handle is null.
  ZORVar& operator=(std::nullptr_t) {
    _Release();
    return *this;
  }

  // Takes over the reference that the caller owns (a new object's first one).
  static ZORVar Adopt(T* i_object) {
    ZORVar handle;
    handle._p = i_object;
    return handle;
  }
  // Gives up the reference to the caller.
  T* Detach() { return std::exchange(_p, nullptr); }

  // The object, or null; no reference is added.
  T* get() const { return _p; }
  // Reaches the object's members; the handle must not be null.
  T* operator->() const { return _p; }
  // The object; the handle must not be null.
  T& operator*() const { return *_p; }
  // The object as a plain pointer (null when none), no reference added.
  operator T*() const { return _p; }
  // True when the handle holds an object.
  explicit operator bool() const { return _p != nullptr; }
  // True when the handle is null.
  bool operator!() const { return _p == nullptr; }

  // Exchanges the objects of two handles; no count changes.
  void swap(ZORVar& i_other) noexcept { std::swap(_p, i_other._p); }

 private:
  template <class U>
  void _Assign(U* i_object) {
    if (!i_object) return;
    if constexpr (std::is_base_of_v<T, U>) {
      _p = static_cast<T*>(i_object);
      _AddRef();
    } else {
      void* found = nullptr;
      if (SUCCEEDED(i_object->QueryInterface(T::ClassId(), &found))) _p = static_cast<T*>(found);
    }
  }
  void _AddRef() {
    if (_p) _p->AddRef();
  }
  void _Release() {
    if (T* p = std::exchange(_p, nullptr)) p->Release();
  }

  T* _p = nullptr;
};

// Makes a new object and hands its first reference to a handle.
template <class T, class... Args>
ZORVar<T> ZORNew(Args&&... i_args) {
  return ZORVar<T>::Adopt(new T(std::forward<Args>(i_args)...));
}

// The handle of any object.
using ZORBaseUnknown_var = ZORVar<ZORBaseUnknown>;
