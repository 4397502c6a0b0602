/*
 * Stores the limits of a numeric parameter and judges typed values against them. The setters store
 * without comparing bounds, step and authorized values with each other; CheckTypedValue combines
 * the authorized list and the bounds, so a value must pass both. The step plays no part in that
 * check.
 */
#include <cmath>

#include "ZORIParmManipulator.h"

ZOR_IMPLEMENT_INTERFACE(ZORIParmManipulator, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F41}")
ZOR_IMPLEMENT_CLASS(ZORCkeParmManipulator, ZORIParmManipulator, "ZORNull")

namespace {
bool IsInclusive(int i_kind) { return i_kind == 1 || i_kind == 3; }
bool IsExclusive(int i_kind) { return i_kind == 2 || i_kind == 4; }
// The tolerance is relative above magnitude 1 and a flat 1e-9 below it: 2000 and 2000.000001 match
// (difference 1e-6, tolerance about 2e-6), while near 0.001 the tolerance stays 1e-9.
bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}
}  // namespace

void ZORCkeParmManipulator::SetRange(double i_min, int i_minKind, double i_max, int i_maxKind) {
  _min = i_min;
  _minKind = i_minKind;
  _max = i_max;
  _maxKind = i_maxKind;
}

void ZORCkeParmManipulator::GetRange(double& o_min, int& o_minKind, double& o_max, int& o_maxKind) const {
  o_min = _min;
  o_minKind = _minKind;
  o_max = _max;
  o_maxKind = _maxKind;
}

void ZORCkeParmManipulator::SetStep(double i_step) {
  // isfinite turns away infinity, which would pass the comparison with zero alone.
  _hasStep = std::isfinite(i_step) && i_step > 0.0;
  _step = _hasStep ? i_step : 0.0;
}

ZORCke::Boolean ZORCkeParmManipulator::GetStep(double& o_step) const {
  if (!_hasStep) return ZORCke::False;
  o_step = _step;
  return ZORCke::True;
}

void ZORCkeParmManipulator::SetAuthorizedValues(const std::vector<double>& i_values) { _authorized = i_values; }

std::vector<double> ZORCkeParmManipulator::GetAuthorizedValues() const { return _authorized; }

HRESULT ZORCkeParmManipulator::CheckTypedValue(double i_value) const {
  if (!std::isfinite(i_value)) return E_INVALIDARG;
  if (!_IsAuthorized(i_value) || !_WithinBounds(i_value)) return E_INVALIDARG;
  return S_OK;
}

ZORIParmManipulator_var ZORCkeParmManipulator::Clone() const {
  ZORVar<ZORCkeParmManipulator> copy = ZORNew<ZORCkeParmManipulator>();
  copy->SetRange(_min, _minKind, _max, _maxKind);
  copy->_step = _step;
  copy->_hasStep = _hasStep;
  copy->_authorized = _authorized;
  return ZORIParmManipulator_var(copy.get());
}

bool ZORCkeParmManipulator::_WithinBounds(double i_value) const {
  // With a minimum of 5, the value 5 passes under kind 1 or 3 and is refused under 2 or 4. A kind
  // that neither helper knows, such as 0, skips both tests.
  if (IsInclusive(_minKind) && i_value < _min) return false;
  if (IsExclusive(_minKind) && !(i_value > _min)) return false;
  if (IsInclusive(_maxKind) && i_value > _max) return false;
  if (IsExclusive(_maxKind) && !(i_value < _max)) return false;
  return true;
}

bool ZORCkeParmManipulator::_IsAuthorized(double i_value) const {
  // An empty list means no restriction, not that every value is refused.
  if (_authorized.empty()) return true;
  for (double value : _authorized)
    if (NearlyEqual(value, i_value)) return true;
  return false;
}
