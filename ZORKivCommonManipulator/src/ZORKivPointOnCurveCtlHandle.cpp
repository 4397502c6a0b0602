// The point-on-curve handle: creation, template, events, constraints
// property and visibility. The drag itself is in ...CtlHandleDrag.cpp.
#include "ZORKivPointOnCurveCtlHandle.h"

#include <cmath>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORCheck.h"
#include "ZORKivIntrospection.h"
#include "ZORKivLay3DConstraints.h"
#include "ZORMathPlane.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORViewer.h"

ZOR_IMPLEMENT_CLASS(ZORKivPointOnCurveCtlHandle, ZORV3DCtlHandle, "ZORNull")

namespace {
using Handle = ZORKivPointOnCurveCtlHandle;

constexpr const char* ConstraintsProperty = "HandlePointOnCurveManipulatorConstraints";
constexpr const char* TranslationPart = "HandlePointOnCurveManipulator";

// The property name is one constant shared with the setter's AnnounceProperty call, so the
// registered name and the announced one stay the same.
void BuildZORKivPointOnCurveCtlHandle(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties(ConstraintsProperty, "ZORV3DLay3DConstraints", false,
                           &Handle::GetHandlePointOnCurveManipulatorConstraints,
                           &Handle::SetHandlePointOnCurveManipulatorConstraints);
  io_builder.SetEvents("BeginDragPointOnCurveManipulator", &Handle::BeginDragPointOnCurveManipulator);
  io_builder.SetEvents("DragPointOnCurveManipulator", &Handle::DragPointOnCurveManipulator);
  io_builder.SetEvents("EndDragPointOnCurveManipulator", &Handle::EndDragPointOnCurveManipulator);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Handle>, "ZORV3DCtlHandle");
}

// NewEvent returns null when the widget class has no event factory. The functions below keep
// whatever they get in a static, so a null would stay for the rest of the run.
ZORSYPEvent* NewHandleEvent(const char* i_name) {
  return ZORKivIntrospection::NewEvent(ZORV3DWidget::GetEventFactory(), i_name, 1, ZORSYPEventArgs::MetaObject(),
                                       ZORKivPointOnCurveCtlHandle::MetaObject());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivPointOnCurveCtlHandle, BuildZORKivPointOnCurveCtlHandle)

ZORKivPointOnCurveCtlHandle* ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(
    ZORCommand* i_father, ZORKivPointOnCurveInfo* i_info) {
  // Both arguments are required. A null one gives a null handle before anything is built.
  if (!i_father || !i_info) return nullptr;
  return new ZORKivPointOnCurveCtlHandle(i_father, i_info);
}

ZORKivPointOnCurveCtlHandle::ZORKivPointOnCurveCtlHandle() = default;

// The order matters: the inverse and the direction both use _placement as it stands after
// GetCurve, and __Initialize comes last because it places the handle from _location and
// _direction.
ZORKivPointOnCurveCtlHandle::ZORKivPointOnCurveCtlHandle(ZORCommand* i_father, ZORKivPointOnCurveInfo* i_info)
    : ZORV3DCtlHandle(i_father), _father(i_father) {
  // Without an info, __Initialize is not run: the handle gets no style from here, and _info stays
  // null, which UpdateVisualization answers with E_FAIL.
  if (!i_info) return;
  _info = i_info;
  i_info->GetCurve(_curve, _placement);
  _placement.ComputeInverse(_inversePlacement);
  i_info->GetPointOnCurveLocation(_location);
  i_info->GetDirection(_direction);
  _direction = _placement * _direction;
  __Initialize();
}

ZORKivPointOnCurveCtlHandle::~ZORKivPointOnCurveCtlHandle() = default;

// The event is made on the first call and the same pointer is returned from then on, so that an
// event can be recognised by comparing pointers.
ZORSYPEvent* ZORKivPointOnCurveCtlHandle::BeginDragPointOnCurveManipulator() {
  static ZORSYPEvent* const event = NewHandleEvent("BeginDragPointOnCurveManipulator");
  return event;
}

ZORSYPEvent* ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator() {
  static ZORSYPEvent* const event = NewHandleEvent("DragPointOnCurveManipulator");
  return event;
}

ZORSYPEvent* ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator() {
  static ZORSYPEvent* const event = NewHandleEvent("EndDragPointOnCurveManipulator");
  return event;
}

// The style builds the template at once: TemplateDataUpdated finds the
// translation handle before the constraints are set.
void ZORKivPointOnCurveCtlHandle::__Initialize() {
  SetStyle("ZORKivPointOnCurveCtlHandle.sypstyle", "Default", "", 0);
  // The current constraints are read, changed and written back, so that the fields not set here
  // keep their values.
  ZORV3DLay3DConstraints constraints = GetLay3DConstraints();
  ZORMathAxis axis = constraints.GetAxis();
  axis.SetOrigin(_location);
  _ApplyAxisRule(_direction, axis);
  constraints.SetAxis(axis);
  constraints.SetBoundingSphereRadiusInMM(-1.0);
  constraints.SetOrientation(ZORV3DOrientation(3));
  SetLay3DConstraints(constraints);
  SetAutoPositionUpdateFlag(1);
  SetEnableFlag(1);
  SetVisibleFlag(1);
}

// Builds the three axis directions with the tangent first; the origin is left to the callers,
// which set it beforehand. With u = (1,0,0), a tangent (0,1,0) gives (0,1,0), (1,0,0) and their
// cross product (0,0,-1).
void ZORKivPointOnCurveCtlHandle::_ApplyAxisRule(const ZORMathVector& i_tangent, ZORMathAxis& io_axis) {
  const ZORMathPlane plane;
  const ZORMathVector u = plane.GetFirstDirection().GetVector();
  const ZORMathVector v = plane.GetSecondDirection().GetVector();
  // A tangent along u would make the cross product with u zero and leave the axis without a third
  // direction. The plane's other direction v then takes part: with v = (0,1,0), the tangent
  // (1,0,0) gives (0,0,1) as the second direction.
  if (!i_tangent.IsParallel(u))
    io_axis.SetVectors(i_tangent, u, i_tangent ^ u);
  else
    io_axis.SetVectors(i_tangent, i_tangent ^ v, v);
}

// A new build leaves the part of the previous one behind (it is destroyed
// at the next flush): the part is looked up after every build, and
// listened to when it is another one.
void ZORKivPointOnCurveCtlHandle::TemplateDataUpdated() {
  auto* translation = ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(TryRetrieveSypNamedObject(TranslationPart));
  // Returning for the part already held keeps the four handlers from being added to it a second
  // time.
  if (!translation || translation == _translationHandle.Get()) return;
  _translationHandle = translation;
  // The handlers turn the part's events into this handle's own: the begin, translate and end ones
  // consume the event and send the matching one from here, while the press is only consumed.
  translation->AddHandler(ZORV3DCtlHandle::BeginDrag(),
                          ZORSYPEventHandler::Create(this, &Handle::OnBeginDragPointOnCurveManipulatorSYPEvent), 0);
  translation->AddHandler(ZORV3DCtlHandleTranslation::Translate(),
                          ZORSYPEventHandler::Create(this, &Handle::OnDragPointOnCurveManipulatorSYPEvent), 0);
  translation->AddHandler(ZORV3DCtlHandle::EndDrag(),
                          ZORSYPEventHandler::Create(this, &Handle::OnEndDragPointOnCurveManipulatorSYPEvent), 0);
  translation->AddHandler(ZORV3DCtlHandle::Press(),
                          ZORSYPEventHandler::Create(this, &Handle::OnPressPointOnCurveManipulatorSYPEvent), 0);
}

// A handle without a curve still answers S_OK, so a caller has to test the curve and not the
// result.
long ZORKivPointOnCurveCtlHandle::GetCurve(ZORBaseUnknown_var& o_curve) const {
  o_curve = _curve;
  return S_OK;
}

// The origin follows the drag: UpdatePointOnCurveManipulatorDirection stores each point in
// _location once the constraints have been accepted.
long ZORKivPointOnCurveCtlHandle::GetOrigin(ZORMathPoint& o_origin) const {
  o_origin = _location;
  return S_OK;
}

long ZORKivPointOnCurveCtlHandle::GetDirection(ZORMathVector& o_direction) const {
  o_direction = _direction;
  return S_OK;
}

void ZORKivPointOnCurveCtlHandle::SetHandlePointOnCurveManipulatorConstraints(
    const ZORV3DLay3DConstraints& i_constraints) {
  // The finite test keeps NaN out of _constraints. As a NaN equals nothing, not even itself, the
  // equality test alone would let the same constraints through and announce them at each call.
  if (!ZORKivLay3DConstraints::AreFinite(i_constraints) ||
      ZORKivLay3DConstraints::AreEqual(i_constraints, _constraints))
    return;
  _constraints = i_constraints;
  // Announced after the value is stored, so that a listener reading the property back gets the new
  // constraints.
  ZORKivIntrospection::AnnounceProperty(this, ConstraintsProperty);
}

long ZORKivPointOnCurveCtlHandle::Show() {
  // The part may not be there before a template has been built; then only the handle's own flag is
  // set.
  if (ZORV3DCtlHandleTranslation* translation = _translationHandle.Get()) translation->SetVisibleFlag(1);
  SetVisibleFlag(1);
  return S_OK;
}

long ZORKivPointOnCurveCtlHandle::Hide() {
  if (ZORV3DCtlHandleTranslation* translation = _translationHandle.Get()) translation->SetVisibleFlag(0);
  SetVisibleFlag(0);
  return S_OK;
}

// A failed dispatch is reported through the check and not returned, so the senders below cannot
// tell their callers about it.
void ZORKivPointOnCurveCtlHandle::_Send(ZORSYPEvent* i_event) {
  ZORVar<ZORSYPEventArgs> pArgs = ZORNew<ZORSYPEventArgs>(i_event);
  if (!Dispatch(pArgs)) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

// Neither the sender nor the arguments are used: the three senders make fresh arguments in _Send,
// which is why the drag code can pass a null.
void ZORKivPointOnCurveCtlHandle::SendBeginDragPointOnCurveManipulator(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Send(BeginDragPointOnCurveManipulator());
}

void ZORKivPointOnCurveCtlHandle::SendDragPointOnCurveManipulator(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Send(DragPointOnCurveManipulator());
}

void ZORKivPointOnCurveCtlHandle::SendEndDragPointOnCurveManipulator(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Send(EndDragPointOnCurveManipulator());
}
