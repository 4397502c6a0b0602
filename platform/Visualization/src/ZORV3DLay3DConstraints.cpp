/*
 * Gives layout constraints the value semantics that property setting and boxing need: comparison,
 * a finiteness check, and equality between two boxes, which unwraps them and relies on the same
 * comparison.
 */
#include <cmath>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORInterfaceDictionary.h"
#include "ZORV3DLay3DConstraintsValues.h"

ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORV3DLay3DConstraints, ZORISYPValues, "ZORNull")

namespace {
// The variable exists only for its initializer, which declares the interface during static
// initialization.
const bool declaredAtLoad = [] {
  ZORInterfaceDictionary::Declare("ZORBoxingOfZORV3DLay3DConstraints", IID_ZORISYPValues);
  return true;
}();
}  // namespace

bool ZORV3DAreEqual(const ZORV3DLay3DConstraints& i_a, const ZORV3DLay3DConstraints& i_b) {
  double aLow = 0.0, aHigh = 0.0, bLow = 0.0, bHigh = 0.0;
  i_a.GetXAngleAbsoluteLimits(aLow, aHigh);
  i_b.GetXAngleAbsoluteLimits(bLow, bHigh);
  return i_a.GetAxis() == i_b.GetAxis() && i_a.GetBoundingSphereRadiusInMM() == i_b.GetBoundingSphereRadiusInMM() &&
         aLow == bLow && aHigh == bHigh && i_a.GetOrientation() == i_b.GetOrientation() &&
         i_a.GetPxFlag() == i_b.GetPxFlag();
}

bool ZORV3DAreFinite(const ZORV3DLay3DConstraints& i_constraints) {
  double low = 0.0, high = 0.0;
  i_constraints.GetXAngleAbsoluteLimits(low, high);
  // Checks the axis, the radius and both angle limits; the orientation and the Px flag are not
  // examined.
  return i_constraints.GetAxis().IsFinite() && std::isfinite(i_constraints.GetBoundingSphereRadiusInMM()) &&
         std::isfinite(low) && std::isfinite(high);
}

template <>
int ZORSYPBox<ZORV3DLay3DConstraints>::Equals(const ZORBaseUnknown_var& i_other) {
  // The metaclasses must match before the static_cast below is valid. A null or differently typed
  // object counts as unequal.
  if (!i_other || i_other->GetMetaObject() != GetMetaObject()) return 0;
  return ZORV3DAreEqual(static_cast<ZORSYPBox*>(i_other.get())->_value, _value) ? 1 : 0;
}
