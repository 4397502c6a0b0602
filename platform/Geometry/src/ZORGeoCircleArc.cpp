#include "ZORGeoCircleArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZOR_IMPLEMENT_CLASS(ZORGeoCircleArc, ZORGeoChordedCurve, "ZORNull")

namespace {
// Chords stay within this share of the radius of the arc.
constexpr double RelativeDeviation = 1.0e-4;
constexpr int MaxChords = 1 << 16;

bool InRange(const ZORMathPoint& i_point) {
  return i_point.IsFinite() && std::abs(i_point.GetX()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetY()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetZ()) <= ZORGeoCurve::LargestCoordinate;
}
}  // namespace

ZORVar<ZORGeoCircleArc> ZORGeoCircleArc::Create(const ZORMathPoint& i_center, const ZORMathPoint& i_start,
                                                const ZORMathVector& i_axis, double i_sweep) {
  ZORMathVector axis = i_axis;
  if (!InRange(i_center) || !InRange(i_start) || FAILED(axis.Normalize()) || !std::isfinite(i_sweep) || i_sweep < 0.0 ||
      i_sweep > 2.0 * std::numbers::pi)
    return nullptr;
  const ZORMathVector offset = i_start - i_center;
  ZORMathVector first = offset - offset.Dot(axis) * axis;
  const double radius = first.Norm();
  // A zero radius still needs a frame; any vector normal to the axis does.
  if (FAILED(first.Normalize())) {
    first = axis.Cross(std::abs(axis.GetX()) < 0.6 ? ZORMathVector(1, 0, 0) : ZORMathVector(0, 1, 0));
    first.Normalize();
  }
  return ZORVar<ZORGeoCircleArc>::Adopt(new ZORGeoCircleArc(i_center, first, axis.Cross(first), radius, i_sweep));
}

ZORGeoCircleArc::ZORGeoCircleArc(const ZORMathPoint& i_center, const ZORMathVector& i_first,
                                 const ZORMathVector& i_second, double i_radius, double i_sweep)
    : _center(i_center), _first(i_first), _second(i_second), _radius(i_radius), _sweep(i_sweep) {
  // The sagitta of a chord of angle a is r (1 - cos(a / 2)): chords of the
  // same angle keep within RelativeDeviation * r of the arc.
  const double widest = 2.0 * std::acos(1.0 - RelativeDeviation);
  const int chords = _radius > 0.0 ? std::clamp(static_cast<int>(std::ceil(_sweep / widest)), 1, MaxChords) : 1;
  std::vector<ZORMathPoint> points;
  std::vector<double> params;
  for (int k = 0; k <= chords; ++k) {
    const double angle = _sweep * k / chords;
    // The arc's own evaluation, named: no class below it is made yet.
    points.push_back(ZORGeoCircleArc::_Evaluate(angle));
    params.push_back(angle);
  }
  const double deviation = _radius * (1.0 - std::cos(_sweep / chords / 2.0));
  _SetChords(std::move(points), std::move(params), deviation, _radius * _sweep);
}

ZORMathPoint ZORGeoCircleArc::_Evaluate(double i_angle) const {
  return _center + _radius * (std::cos(i_angle) * _first + std::sin(i_angle) * _second);
}

ZORMathVector ZORGeoCircleArc::_Derivative(double i_angle) const {
  return _radius * (-std::sin(i_angle) * _first + std::cos(i_angle) * _second);
}

double ZORGeoCircleArc::_ParameterAtDistance(double i_distance) const {
  return _radius > 0.0 ? std::clamp(i_distance / _radius, 0.0, _sweep) : 0.0;
}
