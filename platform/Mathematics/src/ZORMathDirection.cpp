/*
 * Builds unit directions from vectors, measures the distance from a point to a line, and makes
 * planes from two vectors. All of it relies on Normalize leaving a vector unchanged when it fails.
 */
#include "ZORMathDirection.h"

#include <cmath>

#include "ZORMathLine.h"
#include "ZORMathPlane.h"

ZORMathDirection::ZORMathDirection(double i_x, double i_y, double i_z)
    : ZORMathDirection(ZORMathVector(i_x, i_y, i_z)) {}

ZORMathDirection::ZORMathDirection(const ZORMathVector& i_vector) : _unit(i_vector) { _unit.Normalize(); }

HRESULT ZORMathDirection::Set(const ZORMathVector& i_vector) {
  ZORMathVector unit = i_vector;
  if (FAILED(unit.Normalize())) return E_FAIL;
  _unit = unit;
  return S_OK;
}

bool ZORMathDirection::IsValid() const { return _unit.IsFinite() && std::abs(_unit.Norm() - 1.0) <= 1.0e-9; }

double ZORMathLine::DistanceTo(const ZORMathPoint& i_point) const {
  const ZORMathVector w = i_point - _origin;
  // Removes the part of w along the line; this needs a unit direction.
  return (w - w.Dot(_direction.GetVector()) * _direction.GetVector()).Norm();
}

ZORMathPlane::ZORMathPlane(const ZORMathPoint& i_origin, const ZORMathVector& i_first, const ZORMathVector& i_second)
    : _origin(i_origin) {
  ZORMathDirection first;
  ZORMathDirection second;
  const ZORMathVector normal = i_first.Cross(i_second);
  // For X and (1, 1, 0), normal is (0, 0, 1) and normal x first is (0, 1, 0).
  if (FAILED(first.Set(i_first)) || FAILED(second.Set(normal.Cross(first.GetVector())))) return;
  _first = first;
  _second = second;
}

ZORMathDirection ZORMathPlane::GetNormal() const {
  return ZORMathDirection(_first.GetVector().Cross(_second.GetVector()));
}
