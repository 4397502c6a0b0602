// ZORKivDemoRoute: the cable route of the demo's point-on-curve road, and
// the view that sees it.
//
// The route is a segment, an arc and a spline joined into one curve, in
// millimetres; the view is a viewer of 1000 x 800 pixels looking at the
// route from above and aside, in perspective.
#pragma once

#include "ZORGeoCompositeCurve.h"
#include "ZORViewer.h"

// Null when a piece could not be made.
ZORVar<ZORGeoCompositeCurve> ZORKivDemoCableRoute();
ZORViewer_var ZORKivDemoRouteView();
