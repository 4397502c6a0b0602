// The small link object that weak references to one object share.
//
// The object revokes it in its destructor; the link itself lives while a
// weak reference or the object holds it.
#pragma once

class ZORBaseUnknown;

class ZORWeakLink {
 public:
  // A link to i_target, held once: by the object that makes it.
  explicit ZORWeakLink(ZORBaseUnknown* i_target) : _target(i_target) {}
  // Not copied: an object and its weak references share one link.
  ZORWeakLink(const ZORWeakLink&) = delete;
  ZORWeakLink& operator=(const ZORWeakLink&) = delete;

  // The object, or null once it has revoked the link.
  ZORBaseUnknown* Target() const { return _target; }
  // Called by the object's destructor: weak references then resolve to
  // null.
  void Revoke() { _target = nullptr; }
  // One holder more: a weak reference that shares the link.
  void Hold() { ++_holders; }
  // One holder fewer; the link deletes itself when the last one drops it.
  void Drop() {
    if (--_holders == 0) delete this;
  }

 private:
  ~ZORWeakLink() = default;
  ZORBaseUnknown* _target;
  int _holders = 1;
};
