/*
 * Keeps a property of a part equal to a property of its owner, and in a two-way binding also
 * carries the part's changes back. Connect checks both properties, copies the owner's value and
 * then listens to the introspection adapters; from there the change handlers do the work until
 * Disconnect. Every copy ends in _Transfer, and _copying marks one in progress so that the changes
 * it causes do not start another.
 */
#include "ZORSypPropertyBinding.h"

#include "ZORCheck.h"
#include "ZORISYPIntrospectable.h"
#include "ZORISYPValues.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORSypPropertyBinding, ZORBaseUnknown, "ZORNull")

namespace {
const ZORSYPPropertyDecl* FindDecl(ZORBaseUnknown* i_object, const std::string& i_property) {
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_object);
  return meta ? meta->FindProperty(i_property) : nullptr;
}

bool SameValue(const ZORBaseUnknown_var& i_a, const ZORBaseUnknown_var& i_b) {
  if (i_a.get() == i_b.get()) return true;
  // Two different objects count as equal only when the first is a boxed value whose Equals answers
  // 1; two nulls were already equal above.
  auto* boxed = ZORSysDynamicCast<ZORISYPValues>(i_a.get());
  return boxed && i_b && boxed->Equals(i_b) == 1;
}

// Clears a flag when the scope ends, however it ends.
struct FlagScope {
  explicit FlagScope(bool& io_flag) : flag(io_flag) { flag = true; }
  // The flag is cleared, not put back to its earlier value, so scopes on one flag must not nest;
  // the callers test _copying first.
  ~FlagScope() { flag = false; }
  bool& flag;
};
}  // namespace

ZORSypPropertyBinding::ZORSypPropertyBinding(ZORBaseUnknown* i_owner, std::string i_ownerProperty,
                                             ZORBaseUnknown* i_part, std::string i_partProperty, bool i_twoWay)
    : _owner(i_owner),
      _part(i_part),
      _ownerProperty(std::move(i_ownerProperty)),
      _partProperty(std::move(i_partProperty)),
      _twoWay(i_twoWay) {}

ZORSypPropertyBinding::~ZORSypPropertyBinding() { Disconnect(); }

// The result and the text are separate answers: false with no text when an end or its adapter is
// missing, and true with a text when a two-way binding was reduced to one way.
bool ZORSypPropertyBinding::Connect(std::string& o_problem) {
  o_problem.clear();
  ZORBaseUnknown* owner = _owner.Get();
  ZORBaseUnknown* part = _part.Get();
  if (!owner || !part) return false;
  const ZORSYPPropertyDecl* ownerDecl = FindDecl(owner, _ownerProperty);
  const ZORSYPPropertyDecl* partDecl = FindDecl(part, _partProperty);
  if (!ownerDecl || !partDecl || partDecl->readOnly) {
    o_problem = !ownerDecl  ? "the owner has no property \"" + _ownerProperty + "\""
                : !partDecl ? "the part has no property \"" + _partProperty + "\""
                            : "the part's property \"" + _partProperty + "\" is read-only";
    return false;
  }
  if (_twoWay && ownerDecl->readOnly) {
    o_problem = "the owner's property \"" + _ownerProperty + "\" is read-only: bound one way";
    _twoWay = false;
  }
  // The handles are released at once: the adapters live with their objects.
  _ownerSide = ZORISYPIntrospectable_var(owner).get();
  _partSide = ZORISYPIntrospectable_var(part).get();
  if (!_ownerSide || !_partSide) return false;
  // Copied before the handlers are added, so the owner's value wins at the start. S_FALSE, for
  // values already equal, is no failure.
  if (FAILED(_Copy(owner, _ownerProperty, part, _partProperty))) {
    o_problem = "\"" + _partProperty + "\" refused the value of \"" + _ownerProperty + "\"";
    return false;
  }
  _ownerHandler = ZORSYPEventHandler::Create(this, &ZORSypPropertyBinding::OnOwnerPropertiesChanged);
  _ownerSide->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), _ownerHandler);
  if (_twoWay) {
    _partHandler = ZORSYPEventHandler::Create(this, &ZORSypPropertyBinding::OnPartPropertiesChanged);
    _partSide->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), _partHandler);
  }
  return true;
}

void ZORSypPropertyBinding::Disconnect() {
  // The adapter pointers hold no reference, so each is used only after its object is found to be
  // still there. Clearing the handlers makes a second call do nothing.
  if (_owner.Get() && _ownerHandler)
    _ownerSide->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), _ownerHandler);
  if (_part.Get() && _partHandler) _partSide->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), _partHandler);
  _ownerHandler = nullptr;
  _partHandler = nullptr;
}

void ZORSypPropertyBinding::OnOwnerPropertiesChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
  if (i_args && i_args->IsPropertyModified(_ownerProperty) &&
      FAILED(_Copy(_owner.Get(), _ownerProperty, _part.Get(), _partProperty)))
    _Report("\"" + _partProperty + "\" refused the value");
}

void ZORSypPropertyBinding::OnPartPropertiesChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
  // A copy from the owner changes the part, which announces it here; the flag stops that echo.
  if (_copying || !i_args || !i_args->IsPropertyModified(_partProperty)) return;
  ZORBaseUnknown* owner = _owner.Get();
  ZORBaseUnknown* part = _part.Get();
  if (!owner || !part) return;
  // Setting a property runs other handlers, which may release this binding. Declared before the
  // flag scope, this reference is dropped after it, so the flag is cleared in a living object.
  ZORVar<ZORSypPropertyBinding> keep(this);
  FlagScope copying(_copying);
  // If the part says 150 and the owner clamps to 100, this stores 100 and the second transfer sets
  // the part to 100.
  if (FAILED(_Transfer(part, _partProperty, owner, _ownerProperty)))
    _Report("\"" + _ownerProperty + "\" refused the value");
  // The owner's answer wins: a value that it refused, or stored otherwise
  // (clamped, say), is set back on the part.
  _Transfer(owner, _ownerProperty, part, _partProperty);
}

HRESULT ZORSypPropertyBinding::_Copy(ZORBaseUnknown* i_from, const std::string& i_fromProperty, ZORBaseUnknown* i_to,
                                     const std::string& i_toProperty) {
  if (_copying || !i_from || !i_to) return S_FALSE;
  ZORVar<ZORSypPropertyBinding> keep(this);
  FlagScope copying(_copying);
  return _Transfer(i_from, i_fromProperty, i_to, i_toProperty);
}

HRESULT ZORSypPropertyBinding::_Transfer(ZORBaseUnknown* i_from, const std::string& i_fromProperty,
                                         ZORBaseUnknown* i_to, const std::string& i_toProperty) {
  ZORISYPIntrospectable_var from(i_from);
  ZORISYPIntrospectable_var to(i_to);
  if (!from || !to) return S_FALSE;
  const ZORBaseUnknown_var value = from->GetProperty(i_fromProperty);
  // Equal values are not set again, which spares the target a needless change.
  if (SameValue(value, to->GetProperty(i_toProperty))) return S_FALSE;
  return to->SetProperty(i_toProperty, value);
}

void ZORSypPropertyBinding::_Report(const std::string& i_problem) const {
  const std::string text = "binding of \"" + _partProperty + "\" to \"" + _ownerProperty + "\": " + i_problem;
  // Changes arrive through events, with no caller to take an error text, so a refusal is reported
  // as a failed check.
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
}
