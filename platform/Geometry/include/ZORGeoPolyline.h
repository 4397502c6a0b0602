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
  static ZORVar<ZORGeoPolyline> Create(std::vector<ZORMathPoint> i_points);

  int GetPointCount() const { return static_cast<int>(_ChordPoints().size()); }
  // The point at i_index (from 0); the last point for an index past it.
  ZORMathPoint GetPoint(int i_index) const;

 protected:
  explicit ZORGeoPolyline(std::vector<ZORMathPoint> i_points);
  static bool _AcceptsPoints(const std::vector<ZORMathPoint>& i_points);

  ZORMathPoint _Evaluate(double i_t) const override;
  // At a corner (an integer t inside), the segment that ends there.
  ZORMathVector _Derivative(double i_t) const override;
  double _DistanceAtParameter(double i_t) const override;
  double _ParameterAtDistance(double i_distance) const override;

 private:
  // The segment of t and the fraction along it.
  std::size_t _Segment(double i_t, double& o_fraction) const;

  std::vector<double> _cumulated;  // distance along the polyline at each point
};

class ZORGeoLineSegment : public ZORGeoPolyline {
  ZOR_DECLARE_CLASS(ZORGeoLineSegment)
 public:
  static ZORVar<ZORGeoLineSegment> Create(const ZORMathPoint& i_start, const ZORMathPoint& i_end);

 private:
  ZORGeoLineSegment(const ZORMathPoint& i_start, const ZORMathPoint& i_end) : ZORGeoPolyline({i_start, i_end}) {}
};
