/*
 * Gives the point-on-curve suites an event log as text, a viewer of fixed size and camera, and a
 * length unit held for a scope. The spy's handlers append to one string, and Take empties it, so
 * each check sees only what came after the previous one. Test mouse positions are model points
 * projected through that same viewer.
 */
#include "ZORKivManipulatorTestSupport.h"

#include "ZORIParmDictionary.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidWidget.h"

ZOR_IMPLEMENT_CLASS(ZORKivEventSpy, ZORBaseUnknown, "ZORNull")

void ZORKivEventSpy::Watch(ZORVidWidget* i_widget, const std::vector<ZORSYPEvent*>& i_events, bool i_properties) {
  for (ZORSYPEvent* event : i_events)
    i_widget->AddHandler(event, ZORSYPEventHandler::Create(this, &ZORKivEventSpy::OnEvent));
  if (i_properties)
    i_widget->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                         ZORSYPEventHandler::Create(this, &ZORKivEventSpy::OnChanged));
}

std::string ZORKivEventSpy::Take() {
  std::string seen;
  // The swap leaves the log empty, so a second call in a row returns "".
  seen.swap(_log);
  return seen;
}

void ZORKivEventSpy::OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
  _log += ZORStr(i_args->GetEvent()->GetName()) + ";";
}

void ZORKivEventSpy::OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
  std::string names;
  for (const auto& name : i_args->GetModifiedProperties()) names += (names.empty() ? "" : ",") + ZORUtf8(name);
  _log += "Changed(" + names + ");";
}

// Members are built in declaration order, so _viewer has to stay declared before _current, which
// is built from it.
ZORKivTestView::ZORKivTestView(const ZORMathPoint& i_target, double i_distance)
    : _viewer(ZORNew<ZORViewer>()), _current(_viewer) {
  _viewer->SetSupport(ZORNew<ZORViewerSupport>(1000.0f, 800.0f, 400.0f, 320.0f));
  // With the defaults the offset is (100, -200, 400), which puts the camera at (150, -200, 400)
  // for the target (50, 0, 0).
  const ZORMathVector from(0.25 * i_distance, -0.5 * i_distance, i_distance);
  _viewer->GetMain3DViewpoint()->SetCamera(i_target + from, i_target, {0, 0, 1});
  _viewer->GetMain3DViewpoint()->SetPerspective(40.0);
}

ZORMathPoint2Df ZORKivTestView::MouseOver(const ZORMathPoint& i_point) const {
  ZORMathPoint2Df mouse;
  const ZORViewerSupport* support = _viewer->GetSupport();
  _viewer->GetMain3DViewpoint()->Project(i_point, support->GetWidth(), support->GetHeight(), support->GetMMWidth(),
                                         support->GetMMHeight(), mouse);
  return mouse;
}

ZORKivScopedLengthUnit::ZORKivScopedLengthUnit(const char* i_symbol) {
  ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit(i_symbol);
}

ZORKivScopedLengthUnit::~ZORKivScopedLengthUnit() {
  ZORICkeMagnitude_var(ZORParmDictionary::LengthType())->SetCurrentUnit("mm");
}
