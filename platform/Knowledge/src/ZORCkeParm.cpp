#include "ZORCkeParm.h"

#include <cmath>

#include "ZORCallbackManager.h"
#include "ZORIParmDictionary.h"
#include "ZORNotification.h"

ZOR_IMPLEMENT_INTERFACE(ZORICkeParm, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F21}")
ZOR_IMPLEMENT_CLASS(ZORCkeParm, ZORICkeParm, "ZORCkeParm")

namespace {
// Digits that a value text shows after the decimal character.
constexpr int ValueTextDecimals = 3;
}  // namespace

ZORCkeParm::ZORCkeParm(const ZORUnicodeString& i_name, const ZORICkeType_var& i_type, double i_value, bool i_set)
    : _name(i_name), _type(i_type), _value(i_set ? i_value : 0.0), _set(i_set) {}

bool ZORCkeParm::_IsNumeric() const { return ZORICkeMagnitude_var(_type).get() != nullptr; }

bool ZORCkeParm::_IsLength() const {
  return _type && _type->IsaKindOf(ZORParmDictionary::LengthType()) == ZORCke::True;
}

ZORUnicodeString ZORCkeParm::GetValueText() const {
  ZORICkeMagnitude_var magnitude(_type);
  if (!_set || !magnitude) return {};
  ZORICkeUnit_var unit = magnitude->GetCurrentUnit();
  return unit ? unit->FormatValue(_value, ValueTextDecimals) : ZORUnicodeString();
}

ZORICkeValue_var ZORCkeParm::GetValueObject() const {
  if (!_set || !_IsNumeric()) return nullptr;
  return ZORCkeValue::Create(_value);
}

HRESULT ZORCkeParm::SetValueObject(const ZORICkeValue_var& i_value) {
  if (!i_value) return E_INVALIDARG;
  return SetRealValue(i_value->AsReal());
}

HRESULT ZORCkeParm::SetRealValue(double i_value) {
  if (!_IsNumeric()) return E_INVALIDARG;
  // Nothing changes: a subscriber that values the parameter from its own
  // callback does not start the callbacks again.
  if (_set && _value == i_value) return S_OK;
  _value = i_value;
  _set = true;
  _Changed();
  return S_OK;
}

void ZORCkeParm::Unset() {
  // As for an equal value: nothing changes, nothing is announced.
  if (!_set) return;
  _set = false;
  _value = 0.0;
  _Changed();
}

ZORIParmManipulator_var ZORCkeParm::GetOrCreateManipulator() {
  if (!_IsNumeric()) return nullptr;
  if (!_manipulator) _manipulator = ZORNew<ZORCkeParmManipulator>();
  return _manipulator;
}

void ZORCkeParm::SetManipulator(const ZORIParmManipulator_var& i_manipulator) {
  if (!_IsNumeric()) return;
  _manipulator = i_manipulator;
  _Changed();
}

HRESULT ZORCkeParm::Valuate(const ZORUnicodeString& i_text) {
  ZORICkeMagnitude_var magnitude(_type);
  double typed = 0.0;
  if (!magnitude || !magnitude->ReadValue(i_text, typed)) return E_INVALIDARG;
  if (!std::isfinite(typed)) return E_INVALIDARG;  // "nan" and "inf" read as numbers but are no values
  if (_manipulator && FAILED(_manipulator->CheckTypedValue(typed))) return E_INVALIDARG;
  return SetRealValue(typed);
}

double ZORCkeParm::GetStoredValue() const { return _IsLength() ? GetRealValue() * 1000.0 : GetRealValue(); }

void ZORCkeParm::_Changed() {
  if (!_eventsActive) return;
  // Keep the parameter alive while its subscribers run: one of them may
  // drop the last other reference.
  ZORBaseUnknown_var self(this);
  ZORVar<ZORNotification> notification = ZORNew<ZORNotification>();
  GetCallbackManager()->DispatchCallbacks(ChangeNotificationName, notification, this);
}
