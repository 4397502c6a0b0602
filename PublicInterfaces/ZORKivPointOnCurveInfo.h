// ZORKivPointOnCurveInfo: one point that lies on a curve, as the
// point-on-curve handle (ZORKivPointOnCurveCtlHandle) reads it: the curve,
// the point, the placement of the curve, the curve's length, and the
// position of the point along the curve as two knowledge parameters, a
// length ("Length") and a ratio ("Ratio"). It also makes the text of the
// distance label shown beside the point.
//
// The caller makes the info and keeps it alive as long as a handle reads
// it. The parameters are volatile (they belong to no document); the
// application values "Length" (GetDistanceParam) from the point that the
// handle reports, the label follows it.
//
// The distance mode is 1 (the distance is a length) from construction on:
// nothing here changes it. The placement is kept but not given out:
// GetCurve leaves its transformation argument as the caller passed it, so
// a handle works in the curve's own space.
//
// Results: S_OK, or E_FAIL as each operation says.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORICkeParm.h"
#include "ZORMathPoint.h"
#include "ZORMathTransformation.h"
#include "ZORMathVector.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORKivPointOnCurveInfo : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORKivPointOnCurveInfo)
 public:
  // Location (0, 0, 0), identity placement, no curve, curve length 0,
  // distance mode 1, no parameters.
  ZORKivPointOnCurveInfo();
  // Point, curve, curve length and placement; makes the two parameters.
  ZORKivPointOnCurveInfo(const ZORMathPoint& i_point, ZORBaseUnknown_var& i_curve, double i_curveLength,
                         const ZORMathTransformation& i_placement);
  // Releases the curve and the two parameters.
  ~ZORKivPointOnCurveInfo() override;

  // The curve (null first); E_FAIL without one. The transformation is left
  // as passed.
  long GetCurve(ZORBaseUnknown_var& o_curve, ZORMathTransformation& io_placement) const;
  // The point given at construction, (0, 0, 0) for the default one; S_OK.
  long GetPointOnCurveLocation(ZORMathPoint& o_location) const;
  // The curve's tangent at the location, from the host's geometry service,
  // whose result it gives; E_FAIL, output untouched, without a curve.
  long GetDirection(ZORMathVector& o_direction) const;
  // 0, the curve length, 0 and 1: the bounds of the length and the ratio.
  long GetPointOnCurveMinMaxLength(double& o_minLength, double& o_maxLength, double& o_minRatio, double& o_maxRatio);
  // "Length" in mode 1, "Ratio" in mode 0, null in any other mode.
  long GetDistanceParam(ZORICkeParm_var& o_parm) const;
  // "LabelLength" of the catalogue "ZORKivPointOnCurveLengthEditor"
  // followed by the length in the current length unit; without parameters
  // the empty text.
  long GetDistanceLabelText(ZORUnicodeString& o_text) const;

 private:
  void _Initialize();

  ZORMathPoint _location;
  ZORMathTransformation _placement;
  ZORBaseUnknown_var _curve;
  double _curveLength = 0.0;
  ZORICkeParm_var _ratioParm;
  ZORICkeParm_var _lengthParm;
  int _distanceMode = 1;
};

using ZORKivPointOnCurveInfo_var = ZORVar<ZORKivPointOnCurveInfo>;
