// ZORGeoPolyline: the chain of straight segments through a list of points.
// ZORGeoLineSegment: the polyline of two points.
//
// The parameter of the curve counts segments: t in [0, n] for n segments,
// segment i from point i (t = i) to point i + 1. Segments of zero length
// (repeated points) are allowed; they add nothing to the length. The
// polyline's points are the chords of its search index, which adds its tree
// only (about 4.5 bytes per segment; with the points and the distances
// along, about 37 bytes per segment).
//
// Create refuses (null) fewer than two points and coordinates that are not
// finite or beyond ZORGeoCurve::LargestCoordinate. All points equal make a
// degenerate (zero-length) polyline.
#pragma once

#include <vector>

#include "ZORGeoChordedCurve.h"

class ZORGeoPolyline : public ZORGeoChordedCurve {
  ZOR_DECLARE_CLASS(ZORGeoPolyline)
 public:
  // A new polyline through the points, or null for the points refused
  // above.
  static ZORVar<ZORGeoPolyline> Create(std::vector<ZORMathPoint> i_points);

  // The number of points: one more than the segments.
  int GetPointCount() const { return static_cast<int>(_ChordPoints().size()); }
  // The point at i_index (from 0); the first point for a negative index,
  // the last for an index past it.
  ZORMathPoint GetPoint(int i_index) const;

 protected:
  // The polyline through points that _AcceptsPoints takes (they are not
  // checked again).
  explicit ZORGeoPolyline(std::vector<ZORMathPoint> i_points);
  // True for the points that Create takes: at least two (and fewer than
  // 2^32), finite and within ZORGeoCurve::LargestCoordinate.
  static bool _AcceptsPoints(const std::vector<ZORMathPoint>& i_points);

  ZORMathPoint _Evaluate(double i_t) const override;
  // At a corner (an integer t inside), the segment that ends there.
  ZORMathVector _Derivative(double i_t) const override;
  // The distance along the polyline at t.
  double _DistanceAtParameter(double i_t) const override;
  // The t at a distance along: on the first segment that reaches it, so a
  // zero-length segment there is passed over for the one that carries the
  // length.
  double _ParameterAtDistance(double i_distance) const override;

 private:
  // The segment of t and the fraction along it.
  std::size_t _Segment(double i_t, double& o_fraction) const;

  std::vector<double> _cumulated;  // distance along the polyline at each point
};

// ZORGeoLineSegment: the polyline of two points.
class ZORGeoLineSegment : public ZORGeoPolyline {
  ZOR_DECLARE_CLASS(ZORGeoLineSegment)
 public:
  // A new segment from i_start to i_end, or null for points that are not
  // finite or are beyond ZORGeoCurve::LargestCoordinate; equal points make
  // a degenerate segment.
  static ZORVar<ZORGeoLineSegment> Create(const ZORMathPoint& i_start, const ZORMathPoint& i_end);

 private:
  ZORGeoLineSegment(const ZORMathPoint& i_start, const ZORMathPoint& i_end) : ZORGeoPolyline({i_start, i_end}) {}
};
