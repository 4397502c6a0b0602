// ZORGeoCircleArc: an arc of a circle, from a start point around an axis.
//
// Made from the centre, the start point and the axis normal to the
// circle's plane, turning right-handed about the axis through a sweep
// angle (radians, 0 to 2 pi). The start point's offset from the centre is
// taken in the plane normal to the axis; its length is the radius. The
// parameter is the angle turned from the start, so the distance along the
// arc is radius * angle.
//
// Its chords keep within 1e-4 of the radius of the arc (the sagitta of
// each chord), and searches end on the arc itself.
//
// Create refuses (null) non-finite input, coordinates beyond
// ZORGeoCurve::LargestCoordinate, an axis that cannot be normalised and a
// sweep outside [0, 2 pi]. A zero radius or a zero sweep makes a
// degenerate arc.
#pragma once

#include "ZORGeoChordedCurve.h"

class ZORGeoCircleArc : public ZORGeoChordedCurve {
  ZOR_DECLARE_CLASS(ZORGeoCircleArc)
 public:
  // A new arc, or null for the input refused above.
  static ZORVar<ZORGeoCircleArc> Create(const ZORMathPoint& i_center, const ZORMathPoint& i_start,
                                        const ZORMathVector& i_axis, double i_sweep);

  // The centre.
  const ZORMathPoint& GetCenter() const { return _center; }
  // The radius: the length of the start point's offset from the centre in
  // the plane normal to the axis.
  double GetRadius() const { return _radius; }
  // The sweep angle, in radians.
  double GetSweep() const { return _sweep; }

 protected:
  ZORMathPoint _Evaluate(double i_angle) const override;
  ZORMathVector _Derivative(double i_angle) const override;
  double _DistanceAtParameter(double i_angle) const override { return _radius * i_angle; }
  double _ParameterAtDistance(double i_distance) const override;

 private:
  ZORGeoCircleArc(const ZORMathPoint& i_center, const ZORMathVector& i_first, const ZORMathVector& i_second,
                  double i_radius, double i_sweep);

  ZORMathPoint _center;
  ZORMathVector _first;   // unit, towards the start point
  ZORMathVector _second;  // unit, axis x first
  double _radius;
  double _sweep;
};
