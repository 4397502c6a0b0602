// ZORSypPropertyBinding: keeps a property of a template part equal to a
// property of the component that owns the template.
//
// One-way: the owner's property is copied to the part when the binding is
// connected and whenever the owner announces it in "PropertiesChanged".
// Two-way: also the part's property to the owner's when the part announces
// it. A copy that would not change the target (equal boxed values, or the
// same object) is skipped, and a copy made while another copy of the same
// binding runs is skipped too, so the two directions cannot echo forever.
// After a copy to the owner, the owner's value is copied back to the part,
// so that a value the owner refused or stored otherwise (clamped) does not
// leave the two ends apart. Both ends are held by weak reference; a gone
// end ends the binding.
//
// Connect refuses a property that one end does not declare, a read-only
// part property and a first value that the part refuses; a two-way binding to a read-only owner property is kept
// one way. A value that the target refuses later is reported as a check
// and changes nothing.
#pragma once

#include <string>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"
#include "ZORWeakRef.h"

class ZORISYPIntrospectable;
class ZORSYPPropertiesChangedEventArgs;

class ZORSypPropertyBinding : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSypPropertyBinding)
 public:
  ZORSypPropertyBinding() = default;
  ZORSypPropertyBinding(ZORBaseUnknown* i_owner, std::string i_ownerProperty, ZORBaseUnknown* i_part,
                        std::string i_partProperty, bool i_twoWay);
  ~ZORSypPropertyBinding() override;

  // Validates both ends, copies the owner's value and subscribes. False,
  // with the reason in o_problem, when the binding cannot be made; true
  // with a problem when it was made one way only.
  bool Connect(std::string& o_problem);
  void Disconnect();

  void OnOwnerPropertiesChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);
  void OnPartPropertiesChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args);

 private:
  // S_FALSE when nothing was to copy; the target's result otherwise.
  // _Copy does nothing while another copy of this binding runs.
  HRESULT _Copy(ZORBaseUnknown* i_from, const std::string& i_fromProperty, ZORBaseUnknown* i_to,
                const std::string& i_toProperty);
  HRESULT _Transfer(ZORBaseUnknown* i_from, const std::string& i_fromProperty, ZORBaseUnknown* i_to,
                    const std::string& i_toProperty);
  void _Report(const std::string& i_problem) const;

  ZORBaseUnknown_WR _owner;
  ZORBaseUnknown_WR _part;
  // The ends' introspection adapters: they live as long as their objects,
  // so they are used only while the weak reference resolves (and need no
  // interface query while an end is being destroyed).
  ZORISYPIntrospectable* _ownerSide = nullptr;
  ZORISYPIntrospectable* _partSide = nullptr;
  std::string _ownerProperty;
  std::string _partProperty;
  bool _twoWay = false;
  bool _copying = false;
  ZORSYPEventHandler_var _ownerHandler;
  ZORSYPEventHandler_var _partHandler;
};
