/*
 * Represents a clamped uniform cubic B-spline over the parameters 0 to its number of spans.
 * Construction turns each span into a Bezier cubic with de Boor's algorithm, and later points and
 * derivatives come from those cubics. Halving them until nearly straight gives the chords that the
 * base class searches, and integrating the speed over each chord gives a table of cumulated
 * lengths. Distance and parameter are converted through that table together with the chord
 * parameters handed to _SetChords.
 */
#include "ZORGeoCubicBSpline.h"

#include <algorithm>
#include <cmath>

ZOR_IMPLEMENT_CLASS(ZORGeoCubicBSpline, ZORGeoChordedCurve, "ZORNull")

namespace {
constexpr double RelativeDeviation = 1.0e-4;
constexpr int MaxHalvings = 20;

bool InRange(const ZORMathPoint& i_point) {
  return i_point.IsFinite() && std::abs(i_point.GetX()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetY()) <= ZORGeoCurve::LargestCoordinate &&
         std::abs(i_point.GetZ()) <= ZORGeoCurve::LargestCoordinate;
}

ZORMathPoint Mid(const ZORMathPoint& a, const ZORMathPoint& b) { return a + 0.5 * (b - a); }

// Measures to the segment, not to its line, so a control point beyond an end counts in full. If
// both ends coincide, f is 0 and the distance is to that point, so a closed loop does not pass for
// straight.
double DistanceToSegment(const ZORMathPoint& i_p, const ZORMathPoint& i_a, const ZORMathPoint& i_b) {
  const ZORMathVector d = i_b - i_a;
  const double length2 = d.SquareNorm();
  const double f = length2 > 0.0 ? std::clamp((i_p - i_a).Dot(d) / length2, 0.0, 1.0) : 0.0;
  return i_p.DistanceTo(i_a + f * d);
}
}  // namespace

ZORVar<ZORGeoCubicBSpline> ZORGeoCubicBSpline::Create(std::vector<ZORMathPoint> i_controlPoints) {
  // Four points make one span; with fewer, the unsigned size() - 3 in the constructor would wrap
  // round.
  if (i_controlPoints.size() < 4 || i_controlPoints.size() > (std::size_t(1) << 24) ||
      !std::all_of(i_controlPoints.begin(), i_controlPoints.end(), InRange))
    return nullptr;
  return ZORVar<ZORGeoCubicBSpline>::Adopt(new ZORGeoCubicBSpline(std::move(i_controlPoints)));
}

ZORGeoCubicBSpline::ZORGeoCubicBSpline(std::vector<ZORMathPoint> i_controlPoints)
    : _control(std::move(i_controlPoints)) {
  const std::size_t spans = _control.size() - 3;
  // Five control points give 2 spans and the knots 0 0 0 0 1 2 2 2 2; the repeated ends make the
  // curve start and finish on its outer control points.
  _knots.assign(3, 0.0);
  for (std::size_t k = 0; k <= spans; ++k) _knots.push_back(double(k));
  _knots.insert(_knots.end(), 3, double(spans));
  // Bezier points of a cubic span from its ends and end derivatives.
  for (std::size_t span = 0; span < spans; ++span) {
    const double a = double(span), b = double(span + 1);
    const ZORMathPoint p0 = _DeBoor(span, a), p3 = _DeBoor(span, b);
    _spans.push_back({p0, p0 + _DeBoorDerivative(span, a) / 3.0, p3 - _DeBoorDerivative(span, b) / 3.0, p3});
  }
  ZORMathPoint low = _control[0], high = _control[0];
  for (const ZORMathPoint& p : _control) {
    low.SetCoord(std::min(low.GetX(), p.GetX()), std::min(low.GetY(), p.GetY()), std::min(low.GetZ(), p.GetZ()));
    high.SetCoord(std::max(high.GetX(), p.GetX()), std::max(high.GetY(), p.GetY()), std::max(high.GetZ(), p.GetZ()));
  }
  // A box diagonal of 100 gives 0.01. If the control points all coincide this is 0, which their
  // spread of 0 still meets, leaving one chord per span.
  const double tolerance = RelativeDeviation * high.DistanceTo(low);
  std::vector<ZORMathPoint> points{_spans[0][0]};
  std::vector<double> params{0.0};
  double deviation = 0.0;
  for (std::size_t span = 0; span < spans; ++span)
    _Tessellate(_spans[span], double(span), double(span + 1), tolerance, 0, points, params, deviation);
  // Entry i is the length up to params[i], so the table is filled before params is moved into
  // _SetChords.
  _cumulated.assign(1, 0.0);
  for (std::size_t i = 1; i < params.size(); ++i)
    _cumulated.push_back(_cumulated.back() + _Integrate(params[i - 1], params[i]));
  const double length = _cumulated.back();
  _SetChords(std::move(points), std::move(params), deviation, length);
}

// De Boor's algorithm on the span's four control points (knot interval
// span + 3 of the clamped knot vector).
ZORMathPoint ZORGeoCubicBSpline::_DeBoor(std::size_t i_span, double i_t) const {
  const std::size_t k = i_span + 3;
  ZORMathPoint d[4];
  for (std::size_t j = 0; j < 4; ++j) d[j] = _control[j + k - 3];
  // Within a round j runs downwards, because d[j - 1] must still hold the previous round's value.
  for (std::size_t r = 1; r <= 3; ++r)
    for (std::size_t j = 3; j >= r; --j) {
      const double low = _knots[j + k - 3], high = _knots[j + 1 + k - r];
      const double alpha = high > low ? (i_t - low) / (high - low) : 0.0;
      d[j] = d[j - 1] + alpha * (d[j] - d[j - 1]);
    }
  return d[3];
}

// The derivative is the quadratic B-spline of the scaled differences of
// the control points, on the knots without their first and last.
ZORMathVector ZORGeoCubicBSpline::_DeBoorDerivative(std::size_t i_span, double i_t) const {
  const std::size_t k = i_span + 3;
  ZORMathVector d[3];
  for (std::size_t j = 0; j < 3; ++j) {
    const std::size_t i = j + k - 3;
    // With four control points each divisor is 1, so the derivative at the start is 3 (_control[1]
    // - _control[0]) and the second Bezier point comes out as _control[1].
    const double span = _knots[i + 4] - _knots[i + 1];
    d[j] = span > 0.0 ? (3.0 / span) * (_control[i + 1] - _control[i]) : ZORMathVector();
  }
  for (std::size_t r = 1; r <= 2; ++r)
    for (std::size_t j = 2; j >= r; --j) {
      const double low = _knots[j + k - 2], high = _knots[j + k + 1 - r];
      const double alpha = high > low ? (i_t - low) / (high - low) : 0.0;
      d[j] = d[j - 1] + alpha * (d[j] - d[j - 1]);
    }
  return d[2];
}

std::size_t ZORGeoCubicBSpline::_Span(double i_t, double& o_u) const {
  const double t = std::clamp(i_t, 0.0, double(_spans.size()));
  // The end parameter stays in the last span: with 2 spans, t = 2 gives span 1 and u = 1, while t
  // = 1 gives span 1 and u = 0.
  const std::size_t span = std::min(_spans.size() - 1, static_cast<std::size_t>(t));
  o_u = t - double(span);
  return span;
}

ZORMathPoint ZORGeoCubicBSpline::_Evaluate(double i_t) const {
  double u = 0.0;
  const Bezier& b = _spans[_Span(i_t, u)];
  const double v = 1.0 - u;
  const ZORMathVector p = (v * v * v) * b[0].AsVector() + (3.0 * v * v * u) * b[1].AsVector() +
                          (3.0 * v * u * u) * b[2].AsVector() + (u * u * u) * b[3].AsVector();
  return ZORMathPoint() + p;
}

ZORMathVector ZORGeoCubicBSpline::_Derivative(double i_t) const {
  double u = 0.0;
  const Bezier& b = _spans[_Span(i_t, u)];
  const double v = 1.0 - u;
  // Spans are one unit wide, so the derivative by u is also the one by i_t and needs no scaling.
  return 3.0 * ((v * v) * (b[1] - b[0]) + (2.0 * v * u) * (b[2] - b[1]) + (u * u) * (b[3] - b[2]));
}

// Appends only the end of each accepted piece, so the caller supplies the very first point. The
// left half goes before the right to keep the parameters rising.
void ZORGeoCubicBSpline::_Tessellate(const Bezier& i_piece, double i_t0, double i_t1, double i_tolerance, int i_depth,
                                     std::vector<ZORMathPoint>& io_points, std::vector<double>& io_params,
                                     double& io_deviation) const {
  // A Bezier cubic lies in the hull of its control points, so it strays from the chord by no more
  // than the farther inner one. At the halving limit a piece is taken whatever its spread, and
  // io_deviation still records it, because the searches take their slack from that figure.
  const double spread = std::max(DistanceToSegment(i_piece[1], i_piece[0], i_piece[3]),
                                 DistanceToSegment(i_piece[2], i_piece[0], i_piece[3]));
  if (spread <= i_tolerance || i_depth >= MaxHalvings) {
    io_deviation = std::max(io_deviation, spread);
    io_points.push_back(i_piece[3]);
    io_params.push_back(i_t1);
    return;
  }
  // De Casteljau at the middle.
  const ZORMathPoint p01 = Mid(i_piece[0], i_piece[1]), p12 = Mid(i_piece[1], i_piece[2]),
                     p23 = Mid(i_piece[2], i_piece[3]);
  const ZORMathPoint p012 = Mid(p01, p12), p123 = Mid(p12, p23), middle = Mid(p012, p123);
  const double tm = 0.5 * (i_t0 + i_t1);
  _Tessellate({i_piece[0], p01, p012, middle}, i_t0, tm, i_tolerance, i_depth + 1, io_points, io_params, io_deviation);
  _Tessellate({middle, p123, p23, i_piece[3]}, tm, i_t1, i_tolerance, i_depth + 1, io_points, io_params, io_deviation);
}

// Five-point Gauss-Legendre rule on the speed. It suits an interval inside one span, where the
// derivative is a single polynomial; callers keep to one chord's piece, which never crosses a
// span's end.
double ZORGeoCubicBSpline::_Integrate(double i_t0, double i_t1) const {
  static constexpr double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                      0.9061798459386640};
  static constexpr double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                        0.2369268850561891};
  const double half = 0.5 * (i_t1 - i_t0), middle = 0.5 * (i_t0 + i_t1);
  double sum = 0.0;
  for (int k = 0; k < 5; ++k) sum += weights[k] * _Derivative(middle + half * nodes[k]).Norm();
  return half * sum;
}

double ZORGeoCubicBSpline::_DistanceAtParameter(double i_t) const {
  const auto& params = _ChordParameters();
  const double t = std::clamp(i_t, params.front(), params.back());
  const auto next = std::upper_bound(params.begin(), params.end(), t);
  // At the last parameter upper_bound returns the end, and the min falls back to the last chord.
  const std::size_t i = std::min(params.size() - 2, static_cast<std::size_t>(next - params.begin()) - 1);
  return _cumulated[i] + _Integrate(params[i], t);
}

// Newton's method on the distance within one chord's piece, kept inside
// the piece by bisection.
double ZORGeoCubicBSpline::_ParameterAtDistance(double i_distance) const {
  const auto& params = _ChordParameters();
  const double s = std::clamp(i_distance, 0.0, _cumulated.back());
  // Starting at the second entry makes s = 0 give chord 0 and not a wrapped index. With lengths 0,
  // 2, 5, s = 3 falls in chord 1, and the first guess is a third of the way along it.
  const auto reach = std::lower_bound(_cumulated.begin() + 1, _cumulated.end(), s);
  const std::size_t i = std::min(params.size() - 2, static_cast<std::size_t>(reach - _cumulated.begin()) - 1);
  double low = params[i], high = params[i + 1];
  const double span = _cumulated[i + 1] - _cumulated[i];
  double t = span > 0.0 ? low + (high - low) * (s - _cumulated[i]) / span : low;
  for (int step = 0; step < 30; ++step) {
    const double error = _cumulated[i] + _Integrate(params[i], t) - s;
    if (std::abs(error) <= 1e-13 * std::max(1.0, _cumulated.back())) break;
    (error > 0.0 ? high : low) = t;
    const double speed = _Derivative(t).Norm();
    const double next = speed > 0.0 ? t - error / speed : 0.5 * (low + high);
    // The old t is now one end of the bracket, so a step landing on or outside an end is replaced
    // by the midpoint and the bracket keeps shrinking.
    t = (next > low && next < high) ? next : 0.5 * (low + high);
  }
  return t;
}
