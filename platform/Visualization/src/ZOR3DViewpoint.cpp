/*
 * Converts between mouse pixels and model space for a camera with two kinds of projection. The
 * setters check their values before storing them, and _Frame relies on that to derive axes and
 * half sizes afresh for each conversion. ComputeSightLine and Project share that frame, which
 * makes them reverse each other on the target's plane.
 */
#include "ZOR3DViewpoint.h"

#include <cmath>
#include <numbers>

ZOR_IMPLEMENT_CLASS(ZOR3DViewpoint, ZORBaseUnknown, "ZORNull")

struct ZOR3DViewpoint::Frame {
  // Unit vectors at right angles to each other. The default camera gives forward (0, 0, -1), right
  // (1, 0, 0) and up (0, 1, 0).
  ZORMathVector forward, right, up;
  double halfWidth = 0.0;  // of the view, on the target's plane
  double halfHeight = 0.0;
};

namespace {
bool IsPositive(float i_size) { return std::isfinite(i_size) && i_size > 0.0f; }
}  // namespace

HRESULT ZOR3DViewpoint::SetCamera(const ZORMathPoint& i_eye, const ZORMathPoint& i_target, const ZORMathVector& i_up) {
  if (!i_eye.IsFinite() || !i_target.IsFinite() || !i_up.IsFinite()) return E_INVALIDARG;
  const ZORMathVector sight = i_target - i_eye;
  // With up parallel to the sight, the cross products in GetUpDirection and _Frame would be zero
  // and leave no right or up direction.
  if (sight.IsZero() || i_up.IsZero() || sight.IsParallel(i_up)) return E_INVALIDARG;
  _eye = i_eye;
  _target = i_target;
  _up = i_up;
  return S_OK;
}

HRESULT ZOR3DViewpoint::SetPerspective(double i_fieldAngleDegrees) {
  if (!std::isfinite(i_fieldAngleDegrees) || i_fieldAngleDegrees <= 0.0 || i_fieldAngleDegrees >= 180.0)
    return E_INVALIDARG;
  _projection = Projection::Perspective;
  _fieldAngle = i_fieldAngleDegrees;
  return S_OK;
}

HRESULT ZOR3DViewpoint::SetParallel(double i_viewHeight) {
  if (!std::isfinite(i_viewHeight) || i_viewHeight <= 0.0) return E_INVALIDARG;
  _projection = Projection::Parallel;
  _viewHeight = i_viewHeight;
  return S_OK;
}

ZORMathDirection ZOR3DViewpoint::GetSightDirection() const { return ZORMathDirection(_target - _eye); }

ZORMathDirection ZOR3DViewpoint::GetUpDirection() const {
  const ZORMathVector forward = GetSightDirection().GetVector();
  // The double cross product drops the part of _up along the sight: forward (0, 0, -1) with _up
  // (0, 1, 1) gives (0, 1, 0).
  return ZORMathDirection(forward.Cross(_up).Cross(forward));
}

ZOR3DViewpoint::Frame ZOR3DViewpoint::_Frame(float i_width, float i_height, float i_mmWidth, float i_mmHeight) const {
  Frame frame;
  frame.forward = GetSightDirection().GetVector();
  frame.right = ZORMathDirection(frame.forward.Cross(_up)).GetVector();
  frame.up = frame.right.Cross(frame.forward);
  const double aspect =
      IsPositive(i_mmWidth) && IsPositive(i_mmHeight) ? double(i_mmWidth) / i_mmHeight : double(i_width) / i_height;
  // Dividing by 360 halves the angle as it turns degrees into radians: 30 degrees at distance 1000
  // gives 1000 * tan(15°), about 268.
  frame.halfHeight = _projection == Projection::Perspective
                         ? (_target - _eye).Norm() * std::tan(_fieldAngle * std::numbers::pi / 360.0)
                         : 0.5 * _viewHeight;
  frame.halfWidth = aspect * frame.halfHeight;
  return frame;
}

HRESULT ZOR3DViewpoint::ComputeSightLine(const ZORMathPoint2Df& i_mouse, float i_width, float i_height, float i_mmWidth,
                                         float i_mmHeight, ZORMathPoint& o_near, ZORMathPoint& o_far) const {
  if (!IsPositive(i_width) || !IsPositive(i_height) || !std::isfinite(i_mouse.GetX()) || !std::isfinite(i_mouse.GetY()))
    return E_INVALIDARG;
  const Frame frame = _Frame(i_width, i_height, i_mmWidth, i_mmHeight);
  // Pixels become -1 to 1 across the view, with y flipped because pixels count downwards: on 800
  // by 600, the mouse at (600, 150) gives x = 0.5 and y = 0.5.
  const double x = 2.0 * i_mouse.GetX() / i_width - 1.0;
  const double y = 1.0 - 2.0 * i_mouse.GetY() / i_height;
  const ZORMathVector offset = (x * frame.halfWidth) * frame.right + (y * frame.halfHeight) * frame.up;
  // Adding the same offset to eye and target keeps parallel sight lines parallel; in perspective
  // they all start at the eye.
  o_near = _projection == Projection::Perspective ? _eye : _eye + offset;
  o_far = _target + offset;
  return S_OK;
}

HRESULT ZOR3DViewpoint::Project(const ZORMathPoint& i_point, float i_width, float i_height, float i_mmWidth,
                                float i_mmHeight, ZORMathPoint2Df& o_mouse) const {
  if (!IsPositive(i_width) || !IsPositive(i_height) || !i_point.IsFinite()) return E_INVALIDARG;
  const Frame frame = _Frame(i_width, i_height, i_mmWidth, i_mmHeight);
  const ZORMathVector v = i_point - _eye;
  const double depth = v.Dot(frame.forward);
  // Written as a negation so that a NaN depth fails too; it also keeps zero out of the division
  // below.
  if (!(depth > 0.0)) return E_FAIL;
  // In perspective a point is seen on the target's plane where the ray
  // through it crosses that plane.
  const double scale = _projection == Projection::Perspective ? (_target - _eye).Norm() / depth : 1.0;
  const double x = v.Dot(frame.right) * scale / frame.halfWidth;
  const double y = v.Dot(frame.up) * scale / frame.halfHeight;
  // Nothing is clipped: a point outside the view gives a position outside the support, such as a
  // negative x to its left.
  o_mouse =
      ZORMathPoint2Df(static_cast<float>((x + 1.0) * 0.5 * i_width), static_cast<float>((1.0 - y) * 0.5 * i_height));
  return S_OK;
}
