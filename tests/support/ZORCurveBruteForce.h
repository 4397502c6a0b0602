// ZORCurveBruteForce: closest spots of a curve found the slow way, to
// check the geometry services against.
// - ZORBruteForceClosest: the curve is sampled evenly along its length
//   (through GetPointAtDistance alone, none of the search code), then
//   around the best sample at a step of a millionth of the length.
// - ZORBruteForcePolyline...: every segment of a polyline measured exactly
//   (each segment's own closest point, the first one where a whole segment
//   is as close), then the tie rule of the curves: of the spots within the
//   tie tolerance of the smallest gap, the one nearest the start.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZORGeoCurve.h"

struct ZORBruteForceSpot {
  double distanceAlong = 0.0;
  double gap = HUGE_VAL;
  ZORMathPoint point;
};

template <class Gap>
ZORBruteForceSpot ZORBruteForceClosest(const ZORGeoCurve& i_curve, const Gap& i_gap, int i_coarseSamples = 20000) {
  const double length = i_curve.GetLength();
  auto probe = [&](double s, ZORBruteForceSpot& io_best) {
    ZORMathPoint p;
    i_curve.GetPointAtDistance(s, p);
    const double gap = i_gap(p);
    if (gap < io_best.gap) io_best = {s, gap, p};
  };
  ZORBruteForceSpot best;
  for (int k = 0; k <= i_coarseSamples; ++k) probe(length * k / i_coarseSamples, best);
  const double coarse = length / i_coarseSamples;
  const double fine = 1.0e-6 * length;
  const double from = std::max(0.0, best.distanceAlong - 2.0 * coarse);
  const double to = std::min(length, best.distanceAlong + 2.0 * coarse);
  for (double s = from; s <= to; s += fine) probe(s, best);
  probe(to, best);
  return best;
}

inline ZORBruteForceSpot ZORBruteForceClosestToLine(const ZORGeoCurve& i_curve, const ZORMathLine& i_line,
                                                    int i_coarseSamples = 20000) {
  return ZORBruteForceClosest(
      i_curve, [&](const ZORMathPoint& p) { return i_line.DistanceTo(p); }, i_coarseSamples);
}

// Squared distance from the points of segment a + f (b - a) to what is
// searched for is c0 + 2 c1 f + c2 f^2; Measure gives c0, c1, c2. Two
// passes: the smallest gap, then the spots within the tie tolerance of it.
template <class Measure>
ZORBruteForceSpot ZORBruteForcePolyline(const std::vector<ZORMathPoint>& i_points, double i_tie,
                                        const Measure& i_measure) {
  auto closest = [&](std::size_t i, double& o_fraction) {
    double c0, c1, c2;
    i_measure(i_points[i], i_points[i + 1], c0, c1, c2);
    o_fraction = c2 > 0.0 ? std::clamp(-c1 / c2, 0.0, 1.0) : 0.0;
    return std::sqrt(std::max(0.0, c0 + o_fraction * (2.0 * c1 + o_fraction * c2)));
  };
  double best = HUGE_VAL, fraction = 0.0;
  for (std::size_t i = 0; i + 1 < i_points.size(); ++i) best = std::min(best, closest(i, fraction));
  ZORBruteForceSpot spot;
  spot.distanceAlong = HUGE_VAL;
  double along = 0.0;
  for (std::size_t i = 0; i + 1 < i_points.size(); ++i) {
    const double length = i_points[i].DistanceTo(i_points[i + 1]);
    const double gap = closest(i, fraction);
    if (gap <= best + i_tie && along + fraction * length < spot.distanceAlong)
      spot = {along + fraction * length, gap, i_points[i] + fraction * (i_points[i + 1] - i_points[i])};
    along += length;
  }
  return spot;
}

inline ZORBruteForceSpot ZORBruteForcePolylineToLine(const std::vector<ZORMathPoint>& i_points,
                                                     const ZORMathLine& i_line, double i_tie) {
  const ZORMathVector d = i_line.GetDirection().GetVector();
  const ZORMathPoint o = i_line.GetOrigin();
  return ZORBruteForcePolyline(i_points, i_tie,
                               [&](const ZORMathPoint& a, const ZORMathPoint& b, double& c0, double& c1, double& c2) {
                                 // The parts of w and e across the line.
                                 ZORMathVector w = a - o, e = b - a;
                                 w = w - w.Dot(d) * d;
                                 e = e - e.Dot(d) * d;
                                 c0 = w.Dot(w);
                                 c1 = w.Dot(e);
                                 c2 = e.Dot(e);
                               });
}

inline ZORBruteForceSpot ZORBruteForcePolylineToPoint(const std::vector<ZORMathPoint>& i_points,
                                                      const ZORMathPoint& i_target, double i_tie) {
  return ZORBruteForcePolyline(i_points, i_tie,
                               [&](const ZORMathPoint& a, const ZORMathPoint& b, double& c0, double& c1, double& c2) {
                                 const ZORMathVector w = a - i_target, e = b - a;
                                 c0 = w.Dot(w);
                                 c1 = w.Dot(e);
                                 c2 = e.Dot(e);
                               });
}
