// ZORGeoChordedCurve: the common part of the curves that are searched
// through chords: the polyline (and line segment), whose chords are the
// curve itself, and the smooth curves (circular arc, cubic B-spline),
// whose chords are a tessellation within a known deviation of the curve.
//
// Each curve gives its chords once, when it is made: the points, the curve
// parameter at each point (none for a polyline, whose chords are the curve
// itself) and the deviation (the largest distance between the curve and
// its chords). The chords get a search index (see the private
// ZORGeoChordIndex) built then, once per curve; a search costs about the
// logarithm of the number of chords. The hits of a search are kept from
// search to search (one list per thread, searches do not nest), so that a
// search allocates nothing.
//
// A closest-spot search asks the index for the chords within twice the
// deviation of the closest chord: the curve's closest spot lies on one of
// them (every chord and its piece of curve are within the deviation of
// each other). On a smooth curve each such piece is then searched on the
// curve itself (sampled, narrowed by golden sections, then brought to the
// root of the gap's slope), so the answer is the curve's own closest spot
// to the precision of doubles.
#pragma once

#include <memory>
#include <vector>

#include "ZORGeoCurve.h"

class ZORGeoChordIndex;
struct ZORGeoChordHit;

class ZORGeoChordedCurve : public ZORGeoCurve {
  ZOR_DECLARE_CLASS(ZORGeoChordedCurve)
 public:
  ~ZORGeoChordedCurve() override;

  double GetLength() const override { return _length; }
  void GetBoundingBox(ZORMathPoint& o_min, ZORMathPoint& o_max) const override;
  std::size_t GetIndexMemoryInBytes() const override;

 protected:
  ZORGeoChordedCurve();

  // The curve in its own parameter.
  virtual ZORMathPoint _Evaluate(double i_t) const = 0;
  virtual ZORMathVector _Derivative(double i_t) const = 0;
  virtual double _DistanceAtParameter(double i_t) const = 0;
  virtual double _ParameterAtDistance(double i_distance) const = 0;

  // Called once by the constructor of the curve, when its geometry is set.
  // i_params rise with the points; empty means that the chords are the
  // curve itself (a polyline: point i at parameter i). The index is built
  // here.
  void _SetChords(std::vector<ZORMathPoint> i_points, std::vector<double> i_params, double i_deviation,
                  double i_length);
  // The chord points that _SetChords was given.
  const std::vector<ZORMathPoint>& _ChordPoints() const { return _points; }
  // Their parameters; empty when the chords are the curve itself.
  const std::vector<double>& _ChordParameters() const { return _params; }
  // The unit tangent of chord i, or of the nearest chord of non-zero
  // length after it (else before it).
  ZORMathDirection _ChordTangent(std::size_t i_chord) const;

  ZORMathPoint _PointAtDistance(double i_distance) const override;
  ZORMathDirection _TangentAtDistance(double i_distance) const override;
  void _ClosestToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const override;
  void _ClosestToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot) const override;

 private:
  // g(t): squared distance from the curve at t to what is searched for;
  // slope(t): half its derivative.
  template <class Gap2, class Slope>
  void _Settle(std::vector<ZORGeoChordHit>& io_hits, const Gap2& i_gap2, const Slope& i_slope,
               ZORGeoCurveSpot& o_spot) const;
  // The parameter of the closest point of chord i_chord's piece, and the
  // squared gap there.
  template <class Gap2, class Slope>
  double _NarrowOnChord(std::size_t i_chord, const Gap2& i_gap2, const Slope& i_slope, double& o_gap2) const;
  // A closest spot in the making: where it lies on the curve and its gap;
  // its distance along is worked out on demand.
  struct Candidate {
    double t = 0.0;
    std::size_t chord = 0;
    double fraction = 0.0;  // along the chord, for exact chords
    double gap = 0.0;
    double distanceAlong = 0.0;
    bool hasDistanceAlong = false;
  };
  double _DistanceAlong(Candidate& io_candidate) const;
  static std::vector<ZORGeoChordHit>& _Hits();
  bool _HasExactChords() const { return _params.empty(); }

  std::vector<ZORMathPoint> _points;
  std::vector<double> _params;
  double _deviation = 0.0;
  double _length = 0.0;
  ZORMathPoint _low, _high;
  std::unique_ptr<ZORGeoChordIndex> _index;
};
