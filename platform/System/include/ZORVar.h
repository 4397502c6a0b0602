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
  ZORVar(std::nullptr_t) {}
  ZORVar(T* i_object) : _p(i_object) { _AddRef(); }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_base_of_v<ZORBaseUnknown, U>) ZORVar(U* i_object) { _Assign(i_object); }
  ZORVar(const ZORVar& i_other) : _p(i_other._p) { _AddRef(); }
  ZORVar(ZORVar&& i_other) noexcept : _p(std::exchange(i_other._p, nullptr)) {}
  template <class U>
  requires(!std::is_same_v<U, T>) ZORVar(const ZORVar<U>& i_other) { _Assign(i_other.get()); }
  ~ZORVar() { _Release(); }

  ZORVar& operator=(const ZORVar& i_other) {
    if (this != &i_other) ZORVar(i_other).swap(*this);
    return *this;
  }
  ZORVar& operator=(ZORVar&& i_other) noexcept {
    ZORVar(std::move(i_other)).swap(*this);
    return *this;
  }
  ZORVar& operator=(T* i_object) {
    ZORVar(i_object).swap(*this);
    return *this;
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_base_of_v<ZORBaseUnknown, U>) ZORVar& operator=(U* i_object) {
    ZORVar(i_object).swap(*this);
    return *this;
  }
  template <class U>
  requires(!std::is_same_v<U, T>) ZORVar& operator=(const ZORVar<U>& i_other) {
    ZORVar(i_other).swap(*this);
    return *this;
  }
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

  T* get() const { return _p; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  operator T*() const { return _p; }
  explicit operator bool() const { return _p != nullptr; }
  bool operator!() const { return _p == nullptr; }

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

using ZORBaseUnknown_var = ZORVar<ZORBaseUnknown>;
