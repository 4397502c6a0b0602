#include <cmath>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORInterfaceDictionary.h"

ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORV3DLay3DConstraints, ZORISYPValues, "ZORNull")

namespace {
const bool declaredAtLoad = [] {
  ZORInterfaceDictionary::Declare("ZORBoxingOfZORV3DLay3DConstraints", IID_ZORISYPValues);
  return true;
}();
}  // namespace

bool ZORV3DLay3DConstraints::IsFinite() const {
  return _axis.IsFinite() && std::isfinite(_radius) && std::isfinite(_xAngleMin) && std::isfinite(_xAngleMax);
}
