// ZOR3DViewpoint: the camera of a 3D viewer: where the eye is, the point it
// looks at, which way is up, and a projection: perspective (the vertical
// field angle) or parallel (the height of the view in model units).
//
// ComputeSightLine turns a mouse position into the line of sight under it:
// two points, near (the eye in perspective; the point of the eye's plane
// under the mouse in parallel) and far (on the plane of the target, normal
// to the direction of sight). Project does the reverse for a point in front
// of the eye. Both take the support's four sizes (pixels, then
// millimetres): mouse positions count pixels from the support's top-left
// corner, y down; the millimetre sizes give the aspect of the view (the
// pixel sizes do when either is not positive). Their result codes:
// E_INVALIDARG for pixel sizes that are not positive and finite or a
// position that is not finite, E_FAIL (Project) for a point at or behind
// the eye; outputs unchanged then.
//
// The default camera looks from (0, 0, 1000) at the origin, Y up, in
// perspective with a field angle of 30 degrees.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMathDirection.h"
#include "ZORMathPoint.h"
#include "ZORMathPoint2Df.h"
#include "ZORVar.h"

class ZOR3DViewpoint : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZOR3DViewpoint)
 public:
  // The kind of projection (see above).
  enum class Projection { Perspective, Parallel };

  ZOR3DViewpoint() = default;

  // E_INVALIDARG, nothing changed, when the eye is the target, up is
  // parallel to the direction of sight, or a value is not finite.
  HRESULT SetCamera(const ZORMathPoint& i_eye, const ZORMathPoint& i_target, const ZORMathVector& i_up);
  // An angle in (0, 180) degrees, else E_INVALIDARG.
  HRESULT SetPerspective(double i_fieldAngleDegrees);
  // A height above 0, else E_INVALIDARG.
  HRESULT SetParallel(double i_viewHeight);

  // The eye and the target as set (at first (0, 0, 1000) and the origin).
  const ZORMathPoint& GetEye() const { return _eye; }
  const ZORMathPoint& GetTarget() const { return _target; }
  // The up direction made normal to the direction of sight.
  ZORMathDirection GetUpDirection() const;
  // The direction from the eye to the target.
  ZORMathDirection GetSightDirection() const;
  // The projection, the field angle in degrees (30 at first, kept while
  // parallel) and the view height in model units (1000 at first, kept
  // while in perspective).
  Projection GetProjection() const { return _projection; }
  double GetFieldAngle() const { return _fieldAngle; }
  double GetViewHeight() const { return _viewHeight; }

  // The line of sight under a mouse position (o_near, o_far); sizes, units
  // and result codes above.
  HRESULT ComputeSightLine(const ZORMathPoint2Df& i_mouse, float i_width, float i_height, float i_mmWidth,
                           float i_mmHeight, ZORMathPoint& o_near, ZORMathPoint& o_far) const;
  // The mouse position of a point in front of the eye (o_mouse); sizes,
  // units and result codes above.
  HRESULT Project(const ZORMathPoint& i_point, float i_width, float i_height, float i_mmWidth, float i_mmHeight,
                  ZORMathPoint2Df& o_mouse) const;

 private:
  struct Frame;
  Frame _Frame(float i_width, float i_height, float i_mmWidth, float i_mmHeight) const;

  ZORMathPoint _eye{0.0, 0.0, 1000.0};
  ZORMathPoint _target;
  ZORMathVector _up{0.0, 1.0, 0.0};
  Projection _projection = Projection::Perspective;
  double _fieldAngle = 30.0;
  double _viewHeight = 1000.0;
};

using ZOR3DViewpoint_var = ZORVar<ZOR3DViewpoint>;
