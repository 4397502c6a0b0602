/*
 * Flattens a set of 3D constraints into one fixed array of doubles, so that the equality test and
 * the finiteness test walk the same numbers and cannot disagree on which ones count.
 */
#include "ZORKivLay3DConstraints.h"

#include <array>
#include <cmath>

namespace {
// The numbers of the constraints in a fixed order: the axis origin, its
// first, second and third directions, the radius and the x-angle limits.
std::array<double, 15> Numbers(const ZORV3DLay3DConstraints& i_constraints) {
  const ZORMathAxis& axis = i_constraints.GetAxis();
  const ZORMathPoint& o = axis.GetOrigin();
  const ZORMathVector& u = axis.GetFirstDirection();
  const ZORMathVector& v = axis.GetSecondDirection();
  const ZORMathVector& w = axis.GetThirdDirection();
  // Both limits start at 0 because the call below hands them back through its arguments.
  double low = 0.0, high = 0.0;
  i_constraints.GetXAngleAbsoluteLimits(low, high);
  return {o.GetX(),
          o.GetY(),
          o.GetZ(),
          u.GetX(),
          u.GetY(),
          u.GetZ(),
          v.GetX(),
          v.GetY(),
          v.GetZ(),
          w.GetX(),
          w.GetY(),
          w.GetZ(),
          i_constraints.GetBoundingSphereRadiusInMM(),
          low,
          high};
}
}  // namespace

bool ZORKivLay3DConstraints::AreEqual(const ZORV3DLay3DConstraints& i_a, const ZORV3DLay3DConstraints& i_b) {
  const std::array<double, 15> a = Numbers(i_a), b = Numbers(i_b);
  // Exact comparison without tolerance: 0.0 equals -0.0, but a NaN differs even from itself, so
  // constraints holding one are unequal to their own copy.
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!(a[k] == b[k])) return false;
  // Orientation and Px flag are not in the array, so they are compared here.
  return i_a.GetOrientation().GetValue() == i_b.GetOrientation().GetValue() && i_a.GetPxFlag() == i_b.GetPxFlag();
}

bool ZORKivLay3DConstraints::AreFinite(const ZORV3DLay3DConstraints& i_constraints) {
  for (const double number : Numbers(i_constraints))
    if (!std::isfinite(number)) return false;
  return true;
}
