/*
 * Builds, combines, inverts and applies transformations made of a 3 x 3 linear part and a move.
 * The factories start from the identity and fill in only the terms they change. Products and
 * inverses derive their move through _Linear, which leaves the move out, so the linear part must
 * be complete before the move is computed.
 */
#include "ZORMathTransformation.h"

#include <cmath>

ZORMathTransformation ZORMathTransformation::Translation(const ZORMathVector& i_move) {
  ZORMathTransformation moved;
  moved._t = i_move;
  return moved;
}

// Rodrigues' formula: R = cos I + sin [k]x + (1 - cos) k k^T.
ZORMathTransformation ZORMathTransformation::Rotation(const ZORMathVector& i_axis, double i_angle,
                                                      const ZORMathPoint& i_center) {
  ZORMathVector k = i_axis;
  ZORMathTransformation turn;
  if (FAILED(k.Normalize()) || !std::isfinite(i_angle)) return turn;
  const double c = std::cos(i_angle);
  const double s = std::sin(i_angle);
  const double u[3] = {k.GetX(), k.GetY(), k.GetZ()};
  const double cross[3][3] = {{0.0, -u[2], u[1]}, {u[2], 0.0, -u[0]}, {-u[1], u[0], 0.0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) turn._m[i][j] = (i == j ? c : 0.0) + s * cross[i][j] + (1.0 - c) * u[i] * u[j];
  // p -> R (p - c) + c
  turn._t = i_center.AsVector() - turn._Linear(i_center.AsVector());
  return turn;
}

ZORMathTransformation ZORMathTransformation::Scaling(double i_factor, const ZORMathPoint& i_center) {
  ZORMathTransformation scaled;
  for (int i = 0; i < 3; ++i) scaled._m[i][i] = i_factor;
  // Keeps the centre fixed: with factor 2 about (1, 0, 0) the move is (-1, 0, 0), and x = 1 goes
  // to 2 - 1 = 1.
  scaled._t = (1.0 - i_factor) * i_center.AsVector();
  return scaled;
}

// Exact comparison: a rotation by 2 pi in doubles leaves a tiny sine, so it does not count as the
// identity.
bool ZORMathTransformation::IsIdentity() const { return *this == ZORMathTransformation(); }

// The inverse of the linear part by cofactors; it holds for any invertible
// matrix, so a composition that drifts from an exact similarity still
// inverts correctly.
HRESULT ZORMathTransformation::ComputeInverse(ZORMathTransformation& o_inverse) const {
  const auto& m = _m;
  // The cofactors are stored already transposed, so dividing by the determinant gives the inverse
  // without swapping indices.
  const double cof[3][3] = {{m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
                             m[0][1] * m[1][2] - m[0][2] * m[1][1]},
                            {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
                             m[0][2] * m[1][0] - m[0][0] * m[1][2]},
                            {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
                             m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
  const double det = m[0][0] * cof[0][0] + m[0][1] * cof[1][0] + m[0][2] * cof[2][0];
  // Only a determinant of exactly 0 is refused, not a small one. A scale of 1e-110 also fails,
  // because its cube underflows to 0.
  if (!std::isfinite(det) || det == 0.0 || !_t.IsFinite()) return E_FAIL;
  ZORMathTransformation inverse;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inverse._m[i][j] = cof[i][j] / det;
  // Solving q = M p + t for p gives M^-1 q - M^-1 t, so the inverse's linear part must be filled
  // first.
  inverse._t = -inverse._Linear(_t);
  // Written last, so a failure leaves the output alone and o_inverse may be this same object.
  o_inverse = inverse;
  return S_OK;
}

ZORMathVector ZORMathTransformation::_Linear(const ZORMathVector& i_v) const {
  const double x = i_v.GetX(), y = i_v.GetY(), z = i_v.GetZ();
  return {_m[0][0] * x + _m[0][1] * y + _m[0][2] * z, _m[1][0] * x + _m[1][1] * y + _m[1][2] * z,
          _m[2][0] * x + _m[2][1] * y + _m[2][2] * z};
}

ZORMathTransformation operator*(const ZORMathTransformation& a, const ZORMathTransformation& b) {
  ZORMathTransformation product;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += a._m[i][k] * b._m[k][j];
      product._m[i][j] = sum;
    }
  // a(b(p)) is Ma (Mb p + tb) + ta, so b's move is turned and scaled by a before a's own is added.
  product._t = a._Linear(b._t) + a._t;
  return product;
}

ZORMathPoint operator*(const ZORMathTransformation& a, const ZORMathPoint& p) {
  return ZORMathPoint() + (a._Linear(p.AsVector()) + a._t);
}

ZORMathVector operator*(const ZORMathTransformation& a, const ZORMathVector& v) { return a._Linear(v); }

ZORMathDirection operator*(const ZORMathTransformation& a, const ZORMathDirection& d) {
  // A negative scale reverses the direction; a zero scale gives a zero vector, and so a direction
  // that is not valid.
  return ZORMathDirection(a._Linear(d.GetVector()));
}
