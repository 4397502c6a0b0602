#include "ZORGeoChordedCurve.h"

#include <algorithm>
#include <cmath>

#include "ZORGeoChordIndex.h"

ZOR_IMPLEMENT_CLASS(ZORGeoChordedCurve, ZORGeoCurve, "ZORNull")

namespace {
// Samples of a piece of curve before its best sample's neighbourhood is
// narrowed; the piece is nearly straight (within the deviation of its
// chord), so its gap has one valley and a few samples find it.
constexpr int PieceSamples = 8;
// Golden sections of that neighbourhood: 0.618^60 of a quarter of a chord's
// parameter span, far below what doubles tell apart near a minimum.
constexpr int GoldenSteps = 60;

template <class F>
double GoldenMinimum(const F& i_f, double i_low, double i_high) {
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  double a = i_low, b = i_high;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = i_f(c), fd = i_f(d);
  for (int step = 0; step < GoldenSteps && b - a > 0.0; ++step) {
    if (fc <= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = i_f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = i_f(d);
    }
  }
  return fc <= fd ? c : d;
}

// Comparing values finds a minimum only to about the square root of the
// doubles' precision; the root of the gap's slope finds it to the full
// precision. Regula falsi (Illinois) on a bracket where the slope turns
// from falling to rising; without one the estimate stays.
template <class F>
double SlopeRoot(const F& i_slope, double i_estimate, double i_low, double i_high) {
  const double reach = 1.0e-5 * (i_high - i_low);
  double a = std::max(i_low, i_estimate - reach), b = std::min(i_high, i_estimate + reach);
  double fa = i_slope(a), fb = i_slope(b);
  if (!(fa < 0.0 && fb > 0.0)) {
    a = i_low;
    b = i_high;
    fa = i_slope(a);
    fb = i_slope(b);
    if (!(fa < 0.0 && fb > 0.0)) return i_estimate;
  }
  int side = 0;
  for (int step = 0; step < 60 && b - a > 0.0; ++step) {
    const double t = (a * fb - b * fa) / (fb - fa);
    if (!(t > a && t < b)) break;
    const double ft = i_slope(t);
    if (ft == 0.0) return t;
    if (ft < 0.0) {
      a = t;
      fa = ft;
      if (side == -1) fb *= 0.5;
      side = -1;
    } else {
      b = t;
      fb = ft;
      if (side == 1) fa *= 0.5;
      side = 1;
    }
  }
  return std::abs(fa) <= std::abs(fb) ? a : b;
}
}  // namespace

ZORGeoChordedCurve::ZORGeoChordedCurve() = default;

ZORGeoChordedCurve::~ZORGeoChordedCurve() = default;

void ZORGeoChordedCurve::_SetChords(std::vector<ZORMathPoint> i_points, std::vector<double> i_params,
                                    double i_deviation, double i_length) {
  _points = std::move(i_points);
  _params = std::move(i_params);
  _deviation = i_deviation;
  _length = i_length;
  double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (const ZORMathPoint& p : _points) {
    const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], c[k] - _deviation);
      high[k] = std::max(high[k], c[k] + _deviation);
    }
  }
  _low = ZORMathPoint(low[0], low[1], low[2]);
  _high = ZORMathPoint(high[0], high[1], high[2]);
  _index = std::make_unique<ZORGeoChordIndex>(_points);
  _SetTieTolerance();
}

void ZORGeoChordedCurve::GetBoundingBox(ZORMathPoint& o_min, ZORMathPoint& o_max) const {
  o_min = _low;
  o_max = _high;
}

// The chords of an exact curve are its own definition; only the tree is
// the index's. A smooth curve's chords exist for the search alone.
std::size_t ZORGeoChordedCurve::GetIndexMemoryInBytes() const {
  std::size_t bytes = _index ? _index->GetMemoryInBytes() : 0;
  if (!_HasExactChords()) bytes += _points.capacity() * sizeof(ZORMathPoint) + _params.capacity() * sizeof(double);
  return bytes;
}

ZORMathDirection ZORGeoChordedCurve::_ChordTangent(std::size_t i_chord) const {
  ZORMathDirection tangent;
  for (std::size_t chord = i_chord; chord + 1 < _points.size(); ++chord)
    if (SUCCEEDED(tangent.Set(_points[chord + 1] - _points[chord]))) return tangent;
  for (std::size_t chord = i_chord; chord-- > 0;)
    if (SUCCEEDED(tangent.Set(_points[chord + 1] - _points[chord]))) return tangent;
  return tangent;
}

ZORMathPoint ZORGeoChordedCurve::_PointAtDistance(double i_distance) const {
  return _Evaluate(_ParameterAtDistance(i_distance));
}

ZORMathDirection ZORGeoChordedCurve::_TangentAtDistance(double i_distance) const {
  const double t = _ParameterAtDistance(i_distance);
  ZORMathDirection tangent;
  if (SUCCEEDED(tangent.Set(_Derivative(t)))) return tangent;
  const std::size_t last = _points.size() - 2;
  if (_HasExactChords()) return _ChordTangent(std::min(last, static_cast<std::size_t>(std::max(0.0, t))));
  const auto next = std::upper_bound(_params.begin(), _params.end(), t);
  return _ChordTangent(
      std::min(last, static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, next - _params.begin() - 1))));
}

// The hits of the search in progress, kept from search to search so that a
// search allocates nothing once they have grown (searches do not nest).
std::vector<ZORGeoChordHit>& ZORGeoChordedCurve::_Hits() {
  thread_local std::vector<ZORGeoChordHit> hits;
  return hits;
}

void ZORGeoChordedCurve::_ClosestToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const {
  std::vector<ZORGeoChordHit>& hits = _Hits();
  _index->FindNearPoint(i_point, 2.0 * _deviation, _TieTolerance(), hits);
  _Settle(
      hits, [&](double t) { return (_Evaluate(t) - i_point).SquareNorm(); },
      [&](double t) { return (_Evaluate(t) - i_point).Dot(_Derivative(t)); }, o_spot);
}

void ZORGeoChordedCurve::_ClosestToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot) const {
  std::vector<ZORGeoChordHit>& hits = _Hits();
  _index->FindNearLine(i_line, 2.0 * _deviation, _TieTolerance(), hits);
  const ZORMathVector d = i_line.GetDirection().GetVector();
  _Settle(
      hits,
      [&](double t) {
        const ZORMathVector w = _Evaluate(t) - i_line.GetOrigin();
        return (w - w.Dot(d) * d).SquareNorm();
      },
      [&](double t) {
        const ZORMathVector w = _Evaluate(t) - i_line.GetOrigin();
        const ZORMathVector v = _Derivative(t);
        return (w - w.Dot(d) * d).Dot(v - v.Dot(d) * d);
      },
      o_spot);
}

// Hits in chord order, so that of two equally close spots at one place (a
// corner seen from both its chords) the first chord's wins. Candidates are
// compared on their gaps; the distance along, which only settles a tie, is
// worked out for tied candidates alone, and the spot for the winner alone.
template <class Gap2, class Slope>
void ZORGeoChordedCurve::_Settle(std::vector<ZORGeoChordHit>& io_hits, const Gap2& i_gap2, const Slope& i_slope,
                                 ZORGeoCurveSpot& o_spot) const {
  std::vector<ZORGeoChordHit>& hits = io_hits;
  std::sort(hits.begin(), hits.end(), [](const ZORGeoChordHit& a, const ZORGeoChordHit& b) {
    return a.chord != b.chord ? a.chord < b.chord : a.fraction < b.fraction;
  });
  const double tie = _TieTolerance();
  const bool exact = _HasExactChords();
  Candidate best;
  bool found = false;
  for (const ZORGeoChordHit& hit : hits) {
    Candidate candidate;
    candidate.chord = hit.chord;
    candidate.fraction = hit.fraction;
    if (exact) {
      candidate.t = double(hit.chord) + hit.fraction;  // point i is at parameter i
      candidate.gap = hit.gap;
    } else {
      double gap2 = 0.0;
      candidate.t = _NarrowOnChord(hit.chord, i_gap2, i_slope, gap2);
      candidate.gap = std::sqrt(gap2);
    }
    // The tie rule of IsCloser, on the candidates' gaps and distances along.
    bool closer;
    if (!found || candidate.gap < best.gap - tie)
      closer = true;
    else if (candidate.gap > best.gap + tie)
      closer = false;
    else
      closer = _DistanceAlong(candidate) < _DistanceAlong(best);
    if (closer) best = candidate;
    found = true;
  }
  if (!found) return;
  ZORGeoCurveSpot spot;
  spot.point =
      exact ? _points[best.chord] + best.fraction * (_points[best.chord + 1] - _points[best.chord]) : _Evaluate(best.t);
  spot.distanceAlong = _DistanceAlong(best);
  spot.gap = best.gap;
  if (exact || FAILED(spot.tangent.Set(_Derivative(best.t)))) spot.tangent = _ChordTangent(best.chord);
  o_spot = spot;
}

double ZORGeoChordedCurve::_DistanceAlong(Candidate& io_candidate) const {
  if (!io_candidate.hasDistanceAlong) {
    io_candidate.distanceAlong = std::clamp(_DistanceAtParameter(io_candidate.t), 0.0, _length);
    io_candidate.hasDistanceAlong = true;
  }
  return io_candidate.distanceAlong;
}

// A piece whose samples all lie within the tie tolerance of each other is
// everywhere as close (a circle seen along its axis): its start is the
// answer, by the tie rule, rather than wherever rounding puts a minimum.
// Otherwise the best sample's neighbourhood is narrowed to the valley's
// own minimum.
template <class Gap2, class Slope>
double ZORGeoChordedCurve::_NarrowOnChord(std::size_t i_chord, const Gap2& i_gap2, const Slope& i_slope,
                                          double& o_gap2) const {
  const double t0 = _params[i_chord];
  const double step = (_params[i_chord + 1] - t0) / PieceSamples;
  double samples[PieceSamples + 1];
  int best = 0;
  double highest = 0.0;
  for (int k = 0; k <= PieceSamples; ++k) {
    samples[k] = i_gap2(t0 + k * step);
    if (samples[k] < samples[best]) best = k;
    highest = std::max(highest, samples[k]);
  }
  const double tie = _TieTolerance();
  if (highest - samples[best] <= 2.0 * std::sqrt(samples[best]) * tie + tie * tie) {
    o_gap2 = samples[0];
    return t0;
  }
  const double low = t0 + std::max(best - 1, 0) * step;
  const double high = t0 + std::min(best + 1, PieceSamples) * step;
  double t = t0 + best * step;
  double lowest = samples[best];
  const double golden = GoldenMinimum(i_gap2, low, high);
  for (const double candidate : {golden, SlopeRoot(i_slope, golden, low, high)}) {
    const double gap2 = i_gap2(candidate);
    if (gap2 < lowest || (gap2 == lowest && candidate < t)) {
      t = candidate;
      lowest = gap2;
    }
  }
  o_gap2 = lowest;
  return t;
}
