// Curves of the geometry suites: one of each kind, and a long irregular
// polyline, all made the same way every run.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ZORGeoCircleArc.h"
#include "ZORGeoCompositeCurve.h"
#include "ZORGeoCubicBSpline.h"
#include "ZORGeoPolyline.h"

struct ZORGeoTestCurve {
  std::string name;
  ZORGeoCurve_var curve;
};
inline void PrintTo(const ZORGeoTestCurve& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// A segment from (0,0,0) to (100,0,0); a half circle of radius 50 in the
// XY plane from (100,0,0) through (150,-50,0) to (200,0,0); a spline from
// (200,0,0) rising out of that plane to (330,0,0); the three joined.
ZORVar<ZORGeoLineSegment> ZORTestSegment();
ZORVar<ZORGeoCircleArc> ZORTestArc();
ZORVar<ZORGeoCubicBSpline> ZORTestSpline();
ZORVar<ZORGeoCompositeCurve> ZORTestComposite();
// A random walk of i_segments segments of length 0.5 to 1.5, turning
// gently, from a fixed seed.
ZORVar<ZORGeoPolyline> ZORTestWalk(int i_segments, unsigned i_seed = 7);
// One curve of each kind, named.
std::vector<ZORGeoTestCurve> ZORTestCurvesOfEachKind();
// i_count lines through the curve's box, in every direction, from a seed.
std::vector<ZORMathLine> ZORTestLinesAcross(const ZORGeoCurve& i_curve, int i_count, unsigned i_seed);
