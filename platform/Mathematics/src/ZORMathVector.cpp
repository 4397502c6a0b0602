#include "ZORMathVector.h"

#include <cmath>

#include "ZORMathPoint.h"

// The plain square root is several times faster than std::hypot; hypot
// (which neither overflows nor underflows) takes over where the sum of
// squares would.
double ZORMathVector::Norm() const {
  const double square = SquareNorm();
  if (square > 1.0e-280 && square < 1.0e280) return std::sqrt(square);
  return std::hypot(_x, _y, _z);
}

HRESULT ZORMathVector::Normalize() {
  const double norm = Norm();
  if (!(norm > 0.0) || !std::isfinite(norm)) return E_FAIL;
  _x /= norm;
  _y /= norm;
  _z /= norm;
  return S_OK;
}

// |a x b| = |a| |b| sin(angle); the lines are parallel when sin(angle) is
// small and the vectors point the same way or opposite ways alike.
bool ZORMathVector::IsParallel(const ZORMathVector& i_other) const {
  const double norms = Norm() * i_other.Norm();
  if (!(norms > 0.0) || !std::isfinite(norms)) return false;
  return Cross(i_other).Norm() <= std::sin(ParallelAngularTolerance) * norms;
}

double ZORMathPoint::DistanceTo(const ZORMathPoint& i_other) const { return (*this - i_other).Norm(); }
