// ZORKivPointOnCurveCtlHandle: a 3D control handle that lets the user drag
// a point along a curve in the 3D view.
//
// Made on a father command with a ZORKivPointOnCurveInfo, it stands at the
// info's point, its constraints oriented along the curve's tangent (axis
// rule below), visible and enabled. Its template
// ("ZORKivPointOnCurveCtlHandle.sypstyle", style "Default") holds the
// translation handle "HandlePointOnCurveManipulator"; once the template is
// built the handle listens to that part's BeginDrag, Translate, EndDrag and
// Press. While the user drags it, each move takes the line of sight under
// the mouse, finds the curve's spot closest to it
// (ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve), moves
// there and turns along the tangent. The handle changes no data: it sends
// "BeginDragPointOnCurveManipulator", "DragPointOnCurveManipulator" (after
// a move that found a spot of the curve) and
// "EndDragPointOnCurveManipulator", and listeners read the point with
// GetOrigin (and work out the distance along the curve, for instance with
// the stand-in's ZORGeoCurveDistance::GetDistanceAlongCurve). Presses on the
// translation handle are consumed and go no further.
//
// A move whose spot cannot be found (the search fails, the event has no
// viewer, its viewer no support, the mouse or the line of sight is not
// finite) moves the manipulator by the event's translation and sends no
// "DragPointOnCurveManipulator"; a move whose tangent cannot be found
// leaves the manipulator where it was. The point is not kept within a
// length range.
//
// Axis rule: from a direction T, with U and V the first and second
// directions of the default plane (X and Y): T, U and T x U when T is not
// parallel to U, else T, T x V and V, as they are (not normalised).
//
// The info is not held: the caller keeps it alive (a handle whose info is
// gone acts as one without info). The template's part is referred to
// weakly and found again after each build of the template.
//
// Demo and test surface: CreateZORKivPointOnCurveCtlHandle, the three
// events, GetOrigin / GetDirection, the constraints (GetLay3DConstraints,
// and the property "HandlePointOnCurveManipulatorConstraints"), and the
// translation handle, which the stand-in's ZORVisualizationUser::DragByUser
// drags to play a drag.
#pragma once

#include "ZORCommand.h"
#include "ZORKivPointOnCurveInfo.h"
#include "ZORMathAxis.h"
#include "ZORMathPoint.h"
#include "ZORMathTransformation.h"
#include "ZORMathVector.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORV3DLay3DConstraints.h"
#include "ZORWeakRef.h"

class ZORSYPEventArgs;
class ZORV3DTranslationEventArgs;

class ZORKivPointOnCurveCtlHandle : public ZORV3DCtlHandle {
  ZOR_DECLARE_CLASS(ZORKivPointOnCurveCtlHandle)
 public:
  // Null when either argument is null. The father holds the handle in the
  // command tree; the caller owns the returned reference.
  static ZORKivPointOnCurveCtlHandle* CreateZORKivPointOnCurveCtlHandle(ZORCommand* i_father,
                                                                        ZORKivPointOnCurveInfo* i_info);
  // An empty handle: no info, no curve, identity placements.
  ZORKivPointOnCurveCtlHandle();
  // Releases the curve; the info and the template's part are only referred to.
  ~ZORKivPointOnCurveCtlHandle() override;

  // The handle's events (above), named as the functions; each gives the same
  // object on every call.
  static ZORSYPEvent* BeginDragPointOnCurveManipulator();
  static ZORSYPEvent* DragPointOnCurveManipulator();
  static ZORSYPEvent* EndDragPointOnCurveManipulator();

  // The info's curve (null without an info); S_OK.
  long GetCurve(ZORBaseUnknown_var& o_curve) const;
  // The manipulator's point: the info's point at first, then where the last
  // move or update put it; S_OK.
  long GetOrigin(ZORMathPoint& o_origin) const;
  // The direction the manipulator is turned along: the tangent at its point (X
  // for a handle without info); S_OK.
  long GetDirection(ZORMathVector& o_direction) const;

  // Property "HandlePointOnCurveManipulatorConstraints": kept apart from
  // the widget's own constraints. Equal constraints (every field compared
  // exactly) change nothing; others are stored and announced; constraints
  // with a number that is not finite are refused.
  ZORV3DLay3DConstraints GetHandlePointOnCurveManipulatorConstraints() const { return _constraints; }
  void SetHandlePointOnCurveManipulatorConstraints(const ZORV3DLay3DConstraints& i_constraints);

  // The visible flags of the translation handle and of the handle.
  long Show();
  long Hide();
  // UpdateManipulatorVisualization with an info, else E_FAIL.
  long UpdateVisualization(unsigned char i_unused);
  // Reads the point and the tangent from the info again and moves there.
  long UpdateManipulatorVisualization();
  // Moves the manipulator to a point, turned along the tangent there.
  long UpdatePointOnCurveManipulatorDirection(ZORMathPoint i_point);

  // Handlers of the translation handle's events.
  void OnBeginDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  void OnDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  void OnEndDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  void OnPressPointOnCurveManipulatorSYPEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  // Each sends the handle's event of its name to the handle's handlers with new
  // arguments; the sender and arguments given are not used. A failed dispatch
  // is reported.
  void SendBeginDragPointOnCurveManipulator(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  void SendDragPointOnCurveManipulator(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);
  void SendEndDragPointOnCurveManipulator(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_pArgs);

  // Finds the translation handle in the template and listens to it.
  void TemplateDataUpdated() override;

 private:
  ZORKivPointOnCurveCtlHandle(ZORCommand* i_father, ZORKivPointOnCurveInfo* i_info);
  void __Initialize();
  // Orients an axis from a direction by the axis rule.
  static void _ApplyAxisRule(const ZORMathVector& i_tangent, ZORMathAxis& io_axis);
  long _UpdateManipulatorConstraints();
  long _GetPointOnCurveManipulatorDirection(ZORMathPoint i_point, ZORMathVector& o_direction) const;
  // The curve's spot under the mouse of a move, in io_point when found.
  HRESULT _FindSpotUnderMouse(const ZORV3DTranslationEventArgs& i_move, ZORMathPoint& io_point) const;
  void _Send(ZORSYPEvent* i_event);

  ZORV3DLay3DConstraints _constraints;
  ZORWeakRef<ZORV3DCtlHandleTranslation> _translationHandle;
  ZORMathVector _direction{1.0, 0.0, 0.0};
  ZORMathPoint _location;
  ZORBaseUnknown_var _curve;
  ZORWeakRef<ZORKivPointOnCurveInfo> _info;
  ZORWeakRef<ZORCommand> _father;
  ZORMathTransformation _placement;
  ZORMathTransformation _inversePlacement;
};

using ZORKivPointOnCurveCtlHandle_var = ZORVar<ZORKivPointOnCurveCtlHandle>;
