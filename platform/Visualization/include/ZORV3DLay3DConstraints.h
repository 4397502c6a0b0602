// ZORV3DLay3DConstraints: where and how a 3D widget is laid out in the
// view: its axis (origin and three direction vectors, in the model), the
// radius of its bounding sphere in millimetres on the screen (negative:
// the widget's own size), the absolute limits of its turn about the first
// axis direction (radians; both 0: none), its orientation and its Px flag
// (1: sizes in pixels rather than millimetres).
//
// A plain value of its fields, compared and checked by its users.
#pragma once

#include "ZORMathAxis.h"
#include "ZORV3DOrientation.h"

class ZORV3DLay3DConstraints {
 public:
  ZORV3DLay3DConstraints() = default;

  // The fields above, each stored as given (no check): the axis (at first
  // the default axis), the radius in millimetres (0 at first), the turn
  // limits in radians (both 0 at first: none), the orientation (0 at first)
  // and the Px flag (0 at first: millimetres).
  const ZORMathAxis& GetAxis() const { return _axis; }
  void SetAxis(const ZORMathAxis& i_axis) { _axis = i_axis; }
  double GetBoundingSphereRadiusInMM() const { return _radius; }
  void SetBoundingSphereRadiusInMM(double i_radius) { _radius = i_radius; }
  void GetXAngleAbsoluteLimits(double& o_min, double& o_max) const {
    o_min = _xAngleMin;
    o_max = _xAngleMax;
  }
  void SetXAngleAbsoluteLimits(double i_min, double i_max) {
    _xAngleMin = i_min;
    _xAngleMax = i_max;
  }
  const ZORV3DOrientation& GetOrientation() const { return _orientation; }
  void SetOrientation(const ZORV3DOrientation& i_orientation) { _orientation = i_orientation; }
  int GetPxFlag() const { return _pxFlag; }
  void SetPxFlag(int i_flag) { _pxFlag = i_flag; }

 private:
  ZORMathAxis _axis;
  double _radius = 0.0;
  double _xAngleMin = 0.0;
  double _xAngleMax = 0.0;
  ZORV3DOrientation _orientation;
  int _pxFlag = 0;
};
