// ZORCurveBruteForce: closest spots of a curve found the slow way, to
// check the geometry services against: the curve is sampled evenly along
// its length (through GetPointAtDistance alone, none of the search code),
// then around the best sample at a step of a millionth of the length.
#pragma once

#include <algorithm>
#include <cmath>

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
