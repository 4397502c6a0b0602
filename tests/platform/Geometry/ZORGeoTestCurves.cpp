/*
 * Builds the curves and lines that geometry tests measure against. The segment, arc and spline
 * meet at (100,0,0) and (200,0,0), which is what lets the composite join them in that order;
 * moving an end of one means moving its neighbour. The random walk and the random lines each seed
 * their own generator, so a call's result depends on its arguments and not on earlier calls.
 */
#include "ZORGeoTestCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

ZORVar<ZORGeoLineSegment> ZORTestSegment() { return ZORGeoLineSegment::Create({0, 0, 0}, {100, 0, 0}); }

ZORVar<ZORGeoCircleArc> ZORTestArc() {
  return ZORGeoCircleArc::Create({150, 0, 0}, {100, 0, 0}, {0, 0, 1}, std::numbers::pi);
}

ZORVar<ZORGeoCubicBSpline> ZORTestSpline() {
  return ZORGeoCubicBSpline::Create({{200, 0, 0}, {230, 40, 10}, {260, -20, 40}, {300, 30, 20}, {330, 0, 0}});
}

ZORVar<ZORGeoCompositeCurve> ZORTestComposite() {
  return ZORGeoCompositeCurve::Create({ZORGeoCurve_var(ZORTestSegment().get()), ZORGeoCurve_var(ZORTestArc().get()),
                                       ZORGeoCurve_var(ZORTestSpline().get())});
}

ZORVar<ZORGeoPolyline> ZORTestWalk(int i_segments, unsigned i_seed) {
  std::mt19937 random(i_seed);
  std::uniform_real_distribution<double> step(0.5, 1.5), turn(-0.6, 0.6);
  // The walk starts with one point and adds one for each step, so n segments have n + 1 points.
  std::vector<ZORMathPoint> points{{0, 0, 0}};
  double heading = 0.0, climb = 0.0;
  for (int i = 0; i < i_segments; ++i) {
    heading += turn(random);
    // Limiting the climb to 0.8 radians keeps the walk from turning vertical: cos(0.8) is about
    // 0.7, so each step moves sideways by at least that share of its length.
    climb = std::clamp(climb + 0.3 * turn(random), -0.8, 0.8);
    const double s = step(random);
    points.push_back(points.back() + ZORMathVector(s * std::cos(heading) * std::cos(climb),
                                                   s * std::sin(heading) * std::cos(climb), s * std::sin(climb)));
  }
  return ZORGeoPolyline::Create(std::move(points));
}

std::vector<ZORGeoTestCurve> ZORTestCurvesOfEachKind() {
  return {{"segment", ZORGeoCurve_var(ZORTestSegment().get())},
          {"arc", ZORGeoCurve_var(ZORTestArc().get())},
          {"spline", ZORGeoCurve_var(ZORTestSpline().get())},
          {"composite", ZORGeoCurve_var(ZORTestComposite().get())},
          {"walk", ZORGeoCurve_var(ZORTestWalk(3000).get())}};
}

std::vector<ZORMathLine> ZORTestLinesAcross(const ZORGeoCurve& i_curve, int i_count, unsigned i_seed) {
  ZORMathPoint low, high;
  i_curve.GetBoundingBox(low, high);
  std::mt19937 random(i_seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0), sign(-1.0, 1.0);
  std::vector<ZORMathLine> lines;
  // Counts the lines kept and not the tries, since a rejected direction adds none.
  while (static_cast<int>(lines.size()) < i_count) {
    const ZORMathPoint through(low.GetX() + unit(random) * (high.GetX() - low.GetX()),
                               low.GetY() + unit(random) * (high.GetY() - low.GetY()),
                               low.GetZ() + unit(random) * (high.GetZ() - low.GetZ()));
    const ZORMathVector direction(sign(random), sign(random), sign(random));
    // A very short vector gives a poorly defined direction when normalised, so it is drawn again.
    if (direction.Norm() < 0.1) continue;
    // The base point is moved back 500 units along the unit direction. The line still passes
    // through the chosen point of the box, but does not start there.
    lines.emplace_back(through - 500.0 * ZORMathDirection(direction).GetVector(), direction);
  }
  return lines;
}
