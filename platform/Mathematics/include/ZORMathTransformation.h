// ZORMathTransformation: a placement of 3D space: a rigid motion (rotation
// and translation) with a uniform scale, p -> M p + t.
//
// Made by the static factories (Translation, Rotation, Scaling) and
// composed with `*` ((a * b)(p) is a(b(p))); applied with `*` to points
// (moved) and vectors (turned and scaled, not moved). ComputeInverse gives
// the inverse or fails for a transformation that has none (a zero scale,
// non-finite terms).
//
// Not supported: shears and non-uniform scales (the factories make none).
#pragma once

#include "ZORMathDirection.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"

class ZORMathTransformation {
 public:
  // The identity.
  ZORMathTransformation() = default;

  // A move by i_move, without turn or scale.
  static ZORMathTransformation Translation(const ZORMathVector& i_move);
  // A turn of i_angle radians, right-handed about i_axis through i_center.
  // An axis that cannot be normalised, or an angle that is not finite,
  // gives the identity.
  static ZORMathTransformation Rotation(const ZORMathVector& i_axis, double i_angle,
                                        const ZORMathPoint& i_center = ZORMathPoint());
  // A uniform scale about i_center.
  static ZORMathTransformation Scaling(double i_factor, const ZORMathPoint& i_center = ZORMathPoint());

  // True when every term is exactly that of the identity.
  bool IsIdentity() const;
  // E_FAIL, o_inverse unchanged, when the transformation has no inverse.
  HRESULT ComputeInverse(ZORMathTransformation& o_inverse) const;

  // The term of row i_row, column i_column of the linear part M (each 0..2,
  // not checked).
  double GetCoefficient(int i_row, int i_column) const { return _m[i_row][i_column]; }
  // The move t.
  const ZORMathVector& GetTranslation() const { return _t; }

  // The composition: (a * b)(p) is a(b(p)).
  friend ZORMathTransformation operator*(const ZORMathTransformation& a, const ZORMathTransformation& b);
  // The point moved: M p + t.
  friend ZORMathPoint operator*(const ZORMathTransformation& a, const ZORMathPoint& p);
  // The vector turned and scaled, not moved: M v.
  friend ZORMathVector operator*(const ZORMathTransformation& a, const ZORMathVector& v);
  // The transformed direction, normalised again (a scale keeps directions).
  friend ZORMathDirection operator*(const ZORMathTransformation& a, const ZORMathDirection& d);

  // Exact, term by term.
  friend bool operator==(const ZORMathTransformation& a, const ZORMathTransformation& b) = default;

 private:
  ZORMathVector _Linear(const ZORMathVector& i_v) const;

  double _m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  ZORMathVector _t;
};
