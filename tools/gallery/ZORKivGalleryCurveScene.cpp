// The point on a cable route: the demo's route (a segment, an arc and a
// spline) in a 3D view, the point-on-curve handle on it and the length
// editor beside it. The application follows the handle as the demo's
// road 4 does: at each drag step it reads the point, works out its
// distance along the route and values the info's "Length"; when a drag
// ends it gives the length editor the new length to edit; on
// "LengthChanged" it moves the handle to the typed distance.
#include <numbers>

#include "ZORDelayedDestruction.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGallery3DView.h"
#include "ZORGeoCurveDistance.h"
#include "ZORKivDemoNarrator.h"
#include "ZORKivDemoRoute.h"
#include "ZORKivGalleryScene.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORKivPointOnCurveInfo.h"
#include "ZORKivPointOnCurveLengthEditor.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORVidFraPanel.h"

namespace {

// Ties the handle, the info and the length editor together around one value, distance. A drag
// flows from the handle to distance and the info, and reaches the editor when the drag ends; a
// typed length flows from the editor to the handle, distance and the info. The scene must fill the
// public members before it calls Watch.
class RouteApplication : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(RouteApplication)
 public:
  void Watch() {
    handle->AddHandler(ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                       ZORSYPEventHandler::Create(this, &RouteApplication::OnDrag));
    handle->AddHandler(ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator(),
                       ZORSYPEventHandler::Create(this, &RouteApplication::OnEndDrag));
    editor->AddHandler(ZORKivPointOnCurveLengthEditor::LengthChanged(),
                       ZORSYPEventHandler::Create(this, &RouteApplication::OnLengthChanged));
  }
  void OnDrag(ZORBaseUnknown*, ZORSYPEventArgs*) {
    ZORMathPoint origin;
    handle->GetOrigin(origin);
    // distance is the output of this call, and the info's "Length" is valued from it just when the
    // call succeeds. The length editor is left alone during the drag and catches up in OnEndDrag.
    if (SUCCEEDED(ZORGeoCurveDistance::GetDistanceAlongCurve(curve, origin, distance))) _ValueLength();
  }
  void OnEndDrag(ZORBaseUnknown*, ZORSYPEventArgs*) { EditLength(); }
  void OnLengthChanged(ZORBaseUnknown*, ZORSYPEventArgs*) {
    // The editor tells of its new copy too; only the user's lengths move the point.
    if (_refreshing) return;
    double typed = 0.0;
    ZORMathPoint at;
    // Both calls must succeed before anything changes, so a length without a point on the route
    // leaves handle, distance and info as they were. The value is used in millimetres, as distance
    // is: 1.2 m has to arrive as 1200.
    if (FAILED(editor->GetParameterEditedValue(typed)) || FAILED(route->GetPointAtDistance(typed, at))) return;
    handle->UpdatePointOnCurveManipulatorDirection(at);
    distance = typed;
    _ValueLength();
  }
  // The length editor edits a copy of the info's "Length", bounded by the route.
  void EditLength() {
    // The editor is given the info's parameter again each time, so the caller must have valued it
    // first; OnDrag and _MakeLengthEditor do so.
    ZORICkeParm_var length;
    info->GetDistanceParam(length);
    // The flag must span both editor calls. Without it, a LengthChanged raised while the editor
    // takes its new copy or bounds would enter OnLengthChanged and move the handle as if the user
    // had typed.
    _refreshing = true;
    editor->SetParameterEditor("Length", length);
    // The bounds are in metres while the route measures in millimetres: a route of 5000 would give
    // an upper bound of 5.0.
    editor->SetMinMax(0.0, route->GetLength() / 1000.0, 0.0005);
    _refreshing = false;
  }

  ZORKivPointOnCurveCtlHandle_var handle;
  ZORVar<ZORKivPointOnCurveLengthEditor> editor;
  ZORVar<ZORKivPointOnCurveInfo> info;
  ZORVar<ZORGeoCompositeCurve> route;
  ZORBaseUnknown_var curve;
  // Millimetres from the start of the route, whereas the info's "Length" is in metres.
  double distance = 0.0;

 private:
  bool _refreshing = false;
  void _ValueLength() {
    ZORICkeParm_var length;
    info->GetDistanceParam(length);
    // Converts millimetres to metres, so the starting distance of 200 is stored as 0.2; when the
    // info gives no parameter, nothing is stored.
    if (length) length->SetRealValue(distance / 1000.0);
  }
};
ZOR_IMPLEMENT_CLASS(RouteApplication, ZORBaseUnknown, "ZORNull")

constexpr double kStart = 200.0;  // millimetres along the route

class CurveScene : public ZORKivGalleryScene {
 public:
  // The order matters: the info needs the start point and the curve, the handle is made from the
  // info, and the length editor copies the info's "Length". Watch and _Listen add handlers to both
  // handle and editor, so they come last, and events raised during the set-up reach neither the
  // application nor the log.
  explicit CurveScene(const std::string& i_assetBase) : ZORKivGalleryScene(i_assetBase) {
    RouteApplication& application = *_application;
    application.route = ZORKivDemoCableRoute();
    // The same object as route, held under the base type that the info and GetDistanceAlongCurve
    // are given.
    application.curve = application.route.get();
    _view->SetViewer(ZORKivDemoRouteView().get());
    _view->AddCurve(application.route.get());
    ZORMathPoint start;
    application.route->GetPointAtDistance(kStart, start);
    application.distance = kStart;
    application.info = ZORNew<ZORKivPointOnCurveInfo>(start, application.curve, application.route->GetLength(),
                                                      ZORMathTransformation());
    application.handle = ZORKivPointOnCurveCtlHandle_var::Adopt(
        ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(_view.get(), application.info.get()));
    application.handle->SetName("Handle");
    _MakeLengthEditor();
    application.Watch();
    _Listen();
    _AddRoot("View", _view.get());
    _AddRoot("LengthPanel", _panel.get());
  }
  // The panel shows an editor that the application owns. _panel is declared last and so goes first
  // among the members; the editor is taken out of it while both still exist.
  ~CurveScene() override { _panel->SetApplicativeWidget(nullptr); }

  std::vector<ZORKivGalleryStep> Road() const override;

 private:
  void _MakeLengthEditor() {
    RouteApplication& application = *_application;
    ZORICkeParm_var length;
    application.info->GetDistanceParam(length);
    // Valued before the editor is created, so that the editor starts from 0.2 m, the spot where
    // the handle stands.
    length->SetRealValue(kStart / 1000.0);
    _panel->SetTitle("Length along the route");
    application.editor = ZORVar<ZORKivPointOnCurveLengthEditor>::Adopt(
        ZORKivPointOnCurveLengthEditor::CreateZORKivPointOnCurveLengthEditor("Length", length, _panel.get(), "Length"));
    _panel->SetApplicativeWidget(application.editor.get());
    // Creation alone sets no bounds; this call adds them, from 0 to the length of the route.
    application.EditLength();
  }
  // Logs more than the application acts on: the start of a drag, EditingFinished, CancelEdition
  // and LengthModeChanged have a handler here but none in RouteApplication.
  void _Listen() {
    for (ZORSYPEvent* event : {ZORKivPointOnCurveCtlHandle::BeginDragPointOnCurveManipulator(),
                               ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                               ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator()})
      _application->handle->AddHandler(event, _log->Handler());
    for (ZORSYPEvent* event :
         {ZORKivPointOnCurveLengthEditor::LengthChanged(), ZORKivPointOnCurveLengthEditor::EditingFinished(),
          ZORKivPointOnCurveLengthEditor::CancelEdition(), ZORKivPointOnCurveLengthEditor::LengthModeChanged()})
      _application->editor->AddHandler(event, _log->Handler());
  }
  void _Draw(ZORGalleryHtmlWriter& io_html) override {
    ZORUnicodeString label;
    _application->info->GetDistanceLabelText(label);
    io_html.Open("div").Attr("class", "zg-scene zg-scene-curve");
    io_html.Raw(_Paint(_view.get()));
    io_html.Open("div").Attr("class", "zg-side").Raw(_Paint(_panel.get()));
    _Tell(io_html, "The info's label", ZORUtf8(label));
    _Tell(io_html, "Along the route",
          ZORKivDemoNumber(_application->distance / 1000.0, 3) + " m of " +
              ZORKivDemoNumber(_application->route->GetLength() / 1000.0, 3) + " m");
    io_html.Close().Close();
  }
  ZORMathPoint2Df _Seen(double i_distance) const;

  ZORVar<RouteApplication> _application = ZORNew<RouteApplication>();
  ZORVar<ZORGallery3DView> _view = ZORNew<ZORGallery3DView>(nullptr, "View");
  ZORVar<ZORVidFraPanel> _panel = ZORNew<ZORVidFraPanel>(nullptr, "LengthPanel", 0, 0);
};

// Where the view shows the route's point at a distance, in pixels.
ZORMathPoint2Df CurveScene::_Seen(double i_distance) const {
  ZORMathPoint point;
  _application->route->GetPointAtDistance(i_distance, point);
  const ZORViewer& viewer = *_view->GetViewer();
  const ZORViewerSupport& support = *viewer.GetSupport();
  ZORMathPoint2Df mouse;
  // Projects with the viewpoint and the support size of this moment, in pixels and millimetres,
  // and gives the mouse position that a drag act carries. The view must have its viewer, support
  // and main viewpoint by now, as they are used unchecked.
  viewer.GetMain3DViewpoint()->Project(point, support.GetWidth(), support.GetHeight(), support.GetMMWidth(),
                                       support.GetMMHeight(), mouse);
  return mouse;
}

std::vector<ZORKivGalleryStep> CurveScene::Road() const {
  // The paths of the manipulator and of the length field are taken from the live widgets, so the
  // handle and the editor must exist before Road is called.
  auto* translation = _application->handle->TryRetrieveSypNamedObject("HandlePointOnCurveManipulator");
  const std::string handle = _PathOf(translation);
  const double length = _application->route->GetLength();
  // 250 times pi is about 785.4, so this spot lies about 2785.4 mm along the route.
  const double arc = 2000.0 + 250.0 * std::numbers::pi;
  // Makes a drag act between two distances along the route. The pixels are worked out when Road is
  // called, so a view that is turned or resized afterwards no longer matches them.
  const auto drag = [&](double i_from, double i_to) {
    const ZORMathPoint2Df from = _Seen(i_from), to = _Seen(i_to);
    ZORKivGalleryAct act{"drag", handle};
    act.fromX = from.GetX(), act.fromY = from.GetY(), act.toX = to.GetX(), act.toY = to.GetY();
    return act;
  };
  const std::string field = _PathOf(_application->editor->GetEditableLengthWidget());
  // Each drag starts where the previous one left the point: 200 mm to about 2785.4 mm, then from
  // there to 300 mm before the end. Played out of order, a drag would begin at a spot where the
  // handle is not.
  return {{"The user drags the point from near the start to over the arc: the handle follows the spot of the route "
           "closest to the line of sight under the mouse; at the end of the drag the length editor shows the new "
           "distance.",
           {drag(kStart, arc)}},
          {"Then on to the spline, near the end of the route.", {drag(arc, length - 300.0)}},
          {"The user types 1.2 (metres) in the length editor and presses Return, then OK: the application moves the "
           "point back to 1.2 m along the route.",
           {{"type", field, "1.2"}, {"return", field}, {"press", "LengthPanel/Length/OKButton"}}}};
}

}  // namespace

std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeCurveScene(const std::string& i_assetBase) {
  return std::make_unique<CurveScene>(i_assetBase);
}
