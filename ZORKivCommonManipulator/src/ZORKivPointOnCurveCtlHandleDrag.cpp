// The point-on-curve handle's drag: the translation handle's events, the
// search of the curve's spot under the mouse, and the moves of the
// manipulator.
#include "ZORCheck.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORMathLine.h"
#include "ZORSYPEventArgs.h"
#include "ZORV3DTranslationEventArgs.h"
#include "ZORViewer.h"

namespace {
// A zero vector has no direction: X stands in. A vector that is not finite
// stays so, and the line made from it is refused by the search.
ZORMathVector UnitOrX(ZORMathVector i_vector) {
  if (i_vector.IsZero()) return {1.0, 0.0, 0.0};
  i_vector.Normalize();
  return i_vector;
}

// Reports and refuses arguments that are missing or carry another event.
bool CarriesEvent(ZORSYPEventArgs* i_pArgs, ZORSYPEvent* i_event) {
  if (!ZOR_CHECK_POINTER(i_pArgs)) return false;
  return ZOR_CHECK_TRUE(i_pArgs->GetEvent() == i_event);
}
}  // namespace

void ZORKivPointOnCurveCtlHandle::OnBeginDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown*,
                                                                             ZORSYPEventArgs* i_pArgs) {
  if (!CarriesEvent(i_pArgs, ZORV3DCtlHandle::BeginDrag())) return;
  i_pArgs->Consume();
  SendBeginDragPointOnCurveManipulator(this, nullptr);
}

void ZORKivPointOnCurveCtlHandle::OnEndDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_pArgs) {
  if (!CarriesEvent(i_pArgs, ZORV3DCtlHandle::EndDrag())) return;
  i_pArgs->Consume();
  SendEndDragPointOnCurveManipulator(this, nullptr);
}

// Consumed, so that presses on the translation handle go no further.
void ZORKivPointOnCurveCtlHandle::OnPressPointOnCurveManipulatorSYPEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_pArgs) {
  if (!CarriesEvent(i_pArgs, ZORV3DCtlHandle::Press())) return;
  i_pArgs->Consume();
}

void ZORKivPointOnCurveCtlHandle::OnDragPointOnCurveManipulatorSYPEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_pArgs) {
  if (!ZOR_CHECK_POINTER(i_pArgs)) return;
  if (!_curve) return;
  auto* move = ZORSysDynamicCast<ZORV3DTranslationEventArgs>(i_pArgs);
  if (!move) return;
  move->Consume();
  ZORMathPoint point = _location + move->GetTranslation();
  HRESULT result = S_OK;
  if (_info.Get()) result = _FindSpotUnderMouse(*move, point);
  UpdatePointOnCurveManipulatorDirection(point);
  if (SUCCEEDED(result)) SendDragPointOnCurveManipulator(this, nullptr);
}

// Without a viewer, or when the viewpoint cannot make a line of sight (no
// support: all four sizes 0), there is no line to search with: the move
// fails rather than search along a made-up line.
HRESULT ZORKivPointOnCurveCtlHandle::_FindSpotUnderMouse(const ZORV3DTranslationEventArgs& i_move,
                                                         ZORMathPoint& io_point) const {
  ZORViewer* viewer = i_move.GetViewer();
  if (!viewer) return E_FAIL;
  float width = 0.0f, height = 0.0f, mmWidth = 0.0f, mmHeight = 0.0f;
  if (const ZORViewerSupport* support = viewer->GetSupport()) {
    width = support->GetWidth();
    height = support->GetHeight();
    mmWidth = support->GetMMWidth();
    mmHeight = support->GetMMHeight();
  }
  ZORMathPoint p1, p2;
  HRESULT result = viewer->GetMain3DViewpoint()->ComputeSightLine(i_move.GetMousePosition(), width, height, mmWidth,
                                                                  mmHeight, p1, p2);
  if (FAILED(result)) return result;
  const ZORMathVector d = UnitOrX(_inversePlacement * UnitOrX(p2 - p1));
  p1 = _inversePlacement * p1;
  ZORMathPoint onLine, onCurve;
  result = ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(ZORMathLine(p1, d), _curve, onLine, onCurve);
  if (SUCCEEDED(result)) io_point = _placement * onCurve;
  return result;
}

long ZORKivPointOnCurveCtlHandle::_GetPointOnCurveManipulatorDirection(ZORMathPoint i_point,
                                                                       ZORMathVector& o_direction) const {
  if (!_curve) return E_FAIL;
  ZORMathDirection tangent(1.0, 0.0, 0.0);
  const HRESULT result = ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(_curve, i_point, tangent);
  o_direction = tangent.GetVector();
  return result;
}

// The widget refuses constraints that are not finite: then nothing moves.
long ZORKivPointOnCurveCtlHandle::UpdatePointOnCurveManipulatorDirection(ZORMathPoint i_point) {
  ZORMathVector tangent;
  const long result = _GetPointOnCurveManipulatorDirection(i_point, tangent);
  if (FAILED(result)) return result;
  ZORV3DLay3DConstraints constraints = GetLay3DConstraints();
  ZORMathAxis axis = constraints.GetAxis();
  axis.SetOrigin(i_point);
  if (_info.Get()) _ApplyAxisRule(tangent, axis);
  constraints.SetAxis(axis);
  const HRESULT placed = SetLay3DConstraints(constraints);
  if (FAILED(placed)) return placed;
  _location = i_point;
  return S_OK;
}

long ZORKivPointOnCurveCtlHandle::UpdateVisualization(unsigned char) {
  return _info.Get() ? UpdateManipulatorVisualization() : E_FAIL;
}

long ZORKivPointOnCurveCtlHandle::UpdateManipulatorVisualization() {
  ZORKivPointOnCurveInfo* info = _info.Get();
  if (!info) return E_FAIL;
  long result = info->GetPointOnCurveLocation(_location);
  if (SUCCEEDED(result)) result = info->GetDirection(_direction);
  if (!_curve) return E_FAIL;
  if (SUCCEEDED(result)) result = _GetPointOnCurveManipulatorDirection(_location, _direction);
  _location = _placement * _location;
  _direction = _placement * _direction;
  if (FAILED(result)) return result;
  return _UpdateManipulatorConstraints();
}

long ZORKivPointOnCurveCtlHandle::_UpdateManipulatorConstraints() {
  ZORV3DLay3DConstraints constraints = GetLay3DConstraints();
  ZORMathAxis axis = constraints.GetAxis();
  axis.SetOrigin(_location);
  if (_info.Get()) _ApplyAxisRule(_direction, axis);
  constraints.SetAxis(axis);
  SetLay3DConstraints(constraints);
  return S_OK;
}
