// The 3D widget, control and handles of the 3D toolkit, with their
// introspection surfaces.
#include "ZORV3DCtl.h"

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORV3DCtlHandle.h"
#include "ZORV3DLay3DConstraintsValues.h"

ZOR_IMPLEMENT_CLASS(ZORV3DWidget, ZORVidWidget, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORV3DCtl, ZORV3DWidget, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORV3DCtlHandle, ZORV3DCtl, "ZORNull")

namespace {
void BuildZORV3DWidget(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORV3DWidget>, "ZORVidWidget");
}

void BuildZORV3DCtl(ZORSYPMetaClassBuilder& io_builder) {
  // Properties are set before CreateMetaClass closes the builder's work. The name strings here are
  // the same ones the setters below pass to ZOR_ANNOUNCE_PROPERTY, so a renamed property has to
  // change in both places.
  io_builder.SetProperties("Lay3DConstraints", "ZORV3DLay3DConstraints", false, &ZORV3DCtl::GetLay3DConstraints,
                           &ZORV3DCtl::SetLay3DConstraints);
  io_builder.SetProperties_int("AutoPositionUpdateFlag", "bool", false, &ZORV3DCtl::GetAutoPositionUpdateFlag,
                               &ZORV3DCtl::SetAutoPositionUpdateFlag);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORV3DCtl>, "ZORV3DWidget");
}

void BuildZORV3DCtlHandle(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetEvents("BeginDrag", &ZORV3DCtlHandle::BeginDrag);
  io_builder.SetEvents("EndDrag", &ZORV3DCtlHandle::EndDrag);
  io_builder.SetEvents("Press", &ZORV3DCtlHandle::Press);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORV3DCtlHandle>, "ZORV3DCtl");
}

// Serves the handle events that carry plain ZORSYPEventArgs. An event with its own argument class,
// such as Translate, calls the factory directly instead.
ZORSYPEvent* NewHandleEvent(const char* i_name) {
  return ZORV3DWidget::GetEventFactory()->NewEvent(i_name, 1, ZORSYPEventArgs::MetaObject(),
                                                   ZORV3DCtlHandle::MetaObject());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORV3DWidget, BuildZORV3DWidget)
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORV3DCtl, BuildZORV3DCtl)
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORV3DCtlHandle, BuildZORV3DCtlHandle)

ZORSYPEventFactory* ZORV3DWidget::GetEventFactory() {
  // Built on the first call, so an event can be made during static initialization of another
  // source file and still find a constructed factory.
  static ZORSYPEventFactory factory;
  return &factory;
}

HRESULT ZORV3DCtl::SetStyle(const ZORString& i_file, const ZORString& i_style, const ZORString& i_templateName,
                            int /*i_flag*/) {
  return SetCustomStyle(i_file, i_style, i_templateName);
}

HRESULT ZORV3DCtl::SetLay3DConstraints(const ZORV3DLay3DConstraints& i_constraints) {
  // Non-finite numbers are refused before the comparison: a NaN never equals itself, so once
  // stored it would make each later call with the same value look like a change.
  if (!ZORV3DAreFinite(i_constraints)) return E_INVALIDARG;
  if (ZORV3DAreEqual(i_constraints, _constraints)) return S_OK;
  _constraints = i_constraints;
  // Announced after the store, so a listener that reads the property back gets the new value.
  // Setting equal constraints returns earlier and announces nothing.
  ZOR_ANNOUNCE_PROPERTY(this, "Lay3DConstraints");
  return S_OK;
}

void ZORV3DCtl::SetAutoPositionUpdateFlag(int i_flag) {
  if (i_flag == _autoPositionUpdate) return;
  _autoPositionUpdate = i_flag;
  ZOR_ANNOUNCE_PROPERTY(this, "AutoPositionUpdateFlag");
}

// Adds up the origins of this control and of its fathers, stopping at the first father that is not
// a ZORV3DCtl. Only origins count, not axis directions: a father at (10, 0, 0) and a child at (1,
// 2, 0) give (11, 2, 0).
ZORMathPoint ZORV3DCtl::GetPositionInModel() const {
  const ZORMathPoint& origin = _constraints.GetAxis().GetOrigin();
  if (const auto* father = ZORSysDynamicCast<ZORV3DCtl>(GetFather()))
    return father->GetPositionInModel() + origin.AsVector();
  return origin;
}

ZORString ZORV3DCtl::GetResourceFilename(int i_level) const {
  // The base is called by its qualified name because an unqualified call would come back to this
  // function until the level reached 0, and give this class's name for every level.
  return i_level <= 0 ? ZORString(ClassName()) : ZORV3DWidget::GetResourceFilename(i_level - 1);
}

ZORSYPEvent* ZORV3DCtlHandle::BeginDrag() {
  // The static makes the event once, so each call gives the same pointer and callers can recognize
  // the event by its address.
  static ZORSYPEvent* const event = NewHandleEvent("BeginDrag");
  return event;
}

ZORSYPEvent* ZORV3DCtlHandle::EndDrag() {
  static ZORSYPEvent* const event = NewHandleEvent("EndDrag");
  return event;
}

ZORSYPEvent* ZORV3DCtlHandle::Press() {
  static ZORSYPEvent* const event = NewHandleEvent("Press");
  return event;
}

bool ZORV3DCtlHandle::_PressByUser() { return ZORDialogUser::FireUserEvent(*this, Press()); }

ZORString ZORV3DCtlHandle::GetResourceFilename(int i_level) const {
  // Each class uses up one level: from here, level 2 reaches ZORV3DCtl as 1 and ZORV3DWidget as 0.
  return i_level <= 0 ? ZORString(ClassName()) : ZORV3DCtl::GetResourceFilename(i_level - 1);
}
