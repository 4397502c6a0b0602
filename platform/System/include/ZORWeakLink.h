// The small link object that weak references to one object share.
//
// The object revokes it in its destructor; the link itself lives while a
// weak reference or the object holds it.
#pragma once

class ZORBaseUnknown;

class ZORWeakLink {
 public:
  explicit ZORWeakLink(ZORBaseUnknown* i_target) : _target(i_target) {}
  ZORWeakLink(const ZORWeakLink&) = delete;
  ZORWeakLink& operator=(const ZORWeakLink&) = delete;

  ZORBaseUnknown* Target() const { return _target; }
  void Revoke() { _target = nullptr; }
  void Hold() { ++_holders; }
  void Drop() {
    if (--_holders == 0) delete this;
  }

 private:
  ~ZORWeakLink() = default;
  ZORBaseUnknown* _target;
  int _holders = 1;
};
