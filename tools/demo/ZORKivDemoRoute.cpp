/*
 * Builds a fixed route from three curves laid end to end, and separately a viewer whose camera is
 * placed relative to a target point near the route.
 */
#include "ZORKivDemoRoute.h"

#include <numbers>

#include "ZORGeoCircleArc.h"
#include "ZORGeoCubicBSpline.h"
#include "ZORGeoPolyline.h"

ZORVar<ZORGeoCompositeCurve> ZORKivDemoCableRoute() {
  const auto segment = ZORGeoLineSegment::Create({0, 0, 0}, {2000, 0, 0});
  // A quarter turn about (2000, 1000, 0) leads from the segment's end (2000, 0, 0) to (3000, 1000,
  // 0), the spline's first point. Moving one of these points means moving its neighbour too, or
  // the pieces no longer meet.
  const auto arc = ZORGeoCircleArc::Create({2000, 1000, 0}, {2000, 0, 0}, {0, 0, 1}, std::numbers::pi / 2.0);
  const auto spline = ZORGeoCubicBSpline::Create(
      {{3000, 1000, 0}, {3000, 1600, 200}, {2600, 2200, 400}, {2000, 2400, 200}, {1500, 2500, 0}});
  if (!segment || !arc || !spline) return nullptr;
  return ZORGeoCompositeCurve::Create(
      {ZORGeoCurve_var(segment.get()), ZORGeoCurve_var(arc.get()), ZORGeoCurve_var(spline.get())});
}

ZORViewer_var ZORKivDemoRouteView() {
  auto viewer = ZORNew<ZORViewer>();
  viewer->SetSupport(ZORNew<ZORViewerSupport>(1000.0f, 800.0f, 400.0f, 320.0f));
  const ZORMathPoint target(1800, 1200, 0);
  // The offset puts the eye at (3550, -2300, 7000), so moving the target shifts the camera with it
  // and keeps the viewing angle.
  viewer->GetMain3DViewpoint()->SetCamera(target + ZORMathVector(1750, -3500, 7000), target, {0, 0, 1});
  viewer->GetMain3DViewpoint()->SetPerspective(40.0);
  return viewer;
}
