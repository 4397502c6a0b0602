// ZORWeakRef<T>: a reference that does not keep its object alive.
//
// It resolves to the object while the object lives and to null once it has
// been destroyed. Get gives the raw pointer for an immediate use; Lock
// gives a counted handle that keeps the object alive through a longer use
// (a dispatch, for instance).
#pragma once

#include <type_traits>
#include <utility>

#include "ZORBaseUnknown.h"
#include "ZORVar.h"
#include "ZORWeakLink.h"

template <class T>
class ZORWeakRef {
  static_assert(std::is_base_of_v<ZORBaseUnknown, T>,
                "weak references refer to objects of the object model (never to another weak reference)");

 public:
  ZORWeakRef() = default;
  // Refers to the object (null allowed) without keeping it alive.
  ZORWeakRef(T* i_object) { _Bind(i_object); }
  // Refers to the same object, sharing its link.
  ZORWeakRef(const ZORWeakRef& i_other) : _link(i_other._link), _object(i_other._object) {
    if (_link) _link->Hold();
  }
  // Takes over what the other refers to; the other refers to nothing.
  ZORWeakRef(ZORWeakRef&& i_other) noexcept
      : _link(std::exchange(i_other._link, nullptr)), _object(std::exchange(i_other._object, nullptr)) {}
  // Lets go of the link; the object is not touched.
  ~ZORWeakRef() { Reset(); }

  // Refers to the other's object instead.
  ZORWeakRef& operator=(const ZORWeakRef& i_other) {
    ZORWeakRef(i_other).swap(*this);
    return *this;
  }
  // Takes over what the other refers to; the other refers to nothing.
  ZORWeakRef& operator=(ZORWeakRef&& i_other) noexcept {
    ZORWeakRef(std::move(i_other)).swap(*this);
    return *this;
  }
  // Refers to the object (null: to nothing) instead.
  ZORWeakRef& operator=(T* i_object) {
    ZORWeakRef(i_object).swap(*this);
    return *this;
  }

  // The object, or null once it is gone.
  T* Get() const { return (_link && _link->Target()) ? _object : nullptr; }
  // A counted handle on the object, which keeps it alive while held; null
  // once it is gone.
  ZORVar<T> Lock() const { return ZORVar<T>(Get()); }
  // True while the object lives (false when there is none).
  bool IsAlive() const { return Get() != nullptr; }

  // Refers to nothing: lets go of the link.
  void Reset() {
    if (_link) _link->Drop();
    _link = nullptr;
    _object = nullptr;
  }
  // Exchanges what two references refer to.
  void swap(ZORWeakRef& i_other) noexcept {
    std::swap(_link, i_other._link);
    std::swap(_object, i_other._object);
  }

 private:
  void _Bind(T* i_object) {
    if (!i_object) return;
    _link = i_object->GetWeakLink();
    _link->Hold();
    _object = i_object;
  }

  ZORWeakLink* _link = nullptr;
  T* _object = nullptr;
};

// The weak reference to any object.
using ZORBaseUnknown_WR = ZORWeakRef<ZORBaseUnknown>;
