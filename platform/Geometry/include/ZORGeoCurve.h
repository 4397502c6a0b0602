// ZORGeoCurve: a bounded curve of 3D space, a geometric object of the host.
//
// Curves are objects of the object model: callers hold them through
// ZORBaseUnknown_var and the geometry services find the curve behind the
// handle with a dynamic cast (anything else is no curve). A curve is made
// once and never changes; the searches below run on an index that the
// curve builds when it is made (see ZORGeoChordedCurve).
//
// Positions along a curve are distances from its start point, from 0 to
// GetLength(). The searches give a ZORGeoCurveSpot: the point of the curve,
// its distance along the curve, its distance to what was searched for (the
// gap) and the unit tangent of the curve there.
//
// Closest spots are true closest spots, the curve's two ends included.
// When two spots are equally close (their gaps differ by no more than a
// tie tolerance of 1e-12 times the curve's size, the diagonal of its
// bounding box), the one nearer the start of the curve wins, so the answer
// never depends on the order of the search.
//
// Result codes of every search: E_INVALIDARG for non-finite input (a point
// or a line with NaN or infinite coordinates, a line without a valid
// direction), E_FAIL for a degenerate curve (zero length); the outputs are
// then unchanged.
//
// Not supported: unbounded curves, curves that change after they are made.
#pragma once

#include <cstddef>

#include "ZORBaseUnknown.h"
#include "ZORMathDirection.h"
#include "ZORMathLine.h"
#include "ZORMathPoint.h"
#include "ZORVar.h"

// What a search gives (see above).
struct ZORGeoCurveSpot {
  ZORMathPoint point;          // the point of the curve
  double distanceAlong = 0.0;  // from the start of the curve, in [0, length]
  double gap = 0.0;            // distance from the point or line searched for
  ZORMathDirection tangent;    // unit tangent, in the sense of the curve
};

class ZORGeoCurve : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORGeoCurve)
 public:
  // Coordinates of curve points are refused (the curve is not made) beyond
  // this magnitude, so that the index's boxes always hold their chords.
  static constexpr double LargestCoordinate = 1.0e15;

  // The length of the curve (0 for a degenerate one).
  virtual double GetLength() const = 0;
  // True when the length is not above 0: the searches refuse such a
  // curve.
  bool IsDegenerate() const { return !(GetLength() > 0.0); }
  // The lowest and the highest corner of a box that holds the whole curve
  // (a chorded curve's box is widened by the deviation of its chords).
  virtual void GetBoundingBox(ZORMathPoint& o_min, ZORMathPoint& o_max) const = 0;
  // The point at distance 0.
  ZORMathPoint GetStartPoint() const { return _PointAtDistance(0.0); }
  // The point at distance GetLength().
  ZORMathPoint GetEndPoint() const { return _PointAtDistance(GetLength()); }
  // The diagonal of the bounding box.
  double GetSize() const;

  // The point at i_distance from the start, the distance brought into
  // [0, length]. E_INVALIDARG for a non-finite distance.
  HRESULT GetPointAtDistance(double i_distance, ZORMathPoint& o_point) const;
  // The unit tangent there; E_FAIL for a degenerate curve. At a corner the
  // tangent is that of the piece that ends there.
  HRESULT GetTangentAtDistance(double i_distance, ZORMathDirection& o_tangent) const;
  // The spot of the curve closest to a point.
  HRESULT GetClosestSpotToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const;
  // The spot of the curve closest to an infinite line, and the point of the
  // line closest to that spot.
  HRESULT GetClosestSpotToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot, ZORMathPoint& o_onLine) const;

  // Bytes held by the curve's search index (its chords and boxes beyond
  // the curve's own definition).
  virtual std::size_t GetIndexMemoryInBytes() const = 0;

  // Whether a is better than b by the tie rule above, with tolerance i_tie.
  static bool IsCloser(const ZORGeoCurveSpot& a, const ZORGeoCurveSpot& b, double i_tie);

 protected:
  ZORGeoCurve() = default;
  // The tie tolerance of this curve.
  // _SetTieTolerance works it out once the curve's geometry is set.
  double _TieTolerance() const { return _tie; }
  void _SetTieTolerance();

  // The work of the operations above, on checked input.
  virtual ZORMathPoint _PointAtDistance(double i_distance) const = 0;
  virtual ZORMathDirection _TangentAtDistance(double i_distance) const = 0;
  virtual void _ClosestToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const = 0;
  virtual void _ClosestToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot) const = 0;

 private:
  double _tie = 0.0;
};

using ZORGeoCurve_var = ZORVar<ZORGeoCurve>;
