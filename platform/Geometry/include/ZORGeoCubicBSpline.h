// ZORGeoCubicBSpline: a clamped, uniform cubic B-spline: it starts at its
// first control point, ends at its last and follows the control polygon in
// between, with continuous curvature.
//
// n control points (at least 4) make n - 3 polynomial spans; the parameter
// runs from 0 to n - 3, one unit per span (knots 0,0,0,0,1,...,n-4,
// n-3,n-3,n-3,n-3). Each span is kept as its Bezier form, which the
// evaluation and the tessellation use: a span is halved until its inner
// Bezier points lie within 1e-4 of the spline's size of the chord, so
// (the curve lying in the hull of its Bezier points) every piece is within
// that deviation of its chord. Lengths are integrated (5-point Gauss-
// Legendre on each chord's piece) and kept per chord.
//
// Create refuses (null) fewer than 4 control points, non-finite
// coordinates and coordinates beyond ZORGeoCurve::LargestCoordinate.
// Control points all equal make a degenerate spline.
#pragma once

#include <array>
#include <vector>

#include "ZORGeoChordedCurve.h"

class ZORGeoCubicBSpline : public ZORGeoChordedCurve {
  ZOR_DECLARE_CLASS(ZORGeoCubicBSpline)
 public:
  // A new spline, or null for the control points refused above (and for
  // more than 2^24 of them).
  static ZORVar<ZORGeoCubicBSpline> Create(std::vector<ZORMathPoint> i_controlPoints);

  // The control points, as given.
  const std::vector<ZORMathPoint>& GetControlPoints() const { return _control; }

 protected:
  ZORMathPoint _Evaluate(double i_t) const override;
  ZORMathVector _Derivative(double i_t) const override;
  double _DistanceAtParameter(double i_t) const override;
  double _ParameterAtDistance(double i_distance) const override;

 private:
  using Bezier = std::array<ZORMathPoint, 4>;
  explicit ZORGeoCubicBSpline(std::vector<ZORMathPoint> i_controlPoints);

  ZORMathPoint _DeBoor(std::size_t i_span, double i_t) const;
  ZORMathVector _DeBoorDerivative(std::size_t i_span, double i_t) const;
  std::size_t _Span(double i_t, double& o_u) const;
  void _Tessellate(const Bezier& i_piece, double i_t0, double i_t1, double i_tolerance, int i_depth,
                   std::vector<ZORMathPoint>& io_points, std::vector<double>& io_params, double& io_deviation) const;
  double _Integrate(double i_t0, double i_t1) const;

  std::vector<ZORMathPoint> _control;
  std::vector<double> _knots;
  std::vector<Bezier> _spans;
  std::vector<double> _cumulated;  // distance along the spline at each chord point
};
