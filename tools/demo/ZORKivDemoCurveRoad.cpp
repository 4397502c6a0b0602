// Road 4: the user drags a point along a cable route in the 3D view, reads
// its distance in the length editor, and types a length that moves the
// point back.
//
// The route is a segment, an arc and a spline joined into one curve, in
// millimetres, seen by a viewer made current for the session. The
// application listens to the handle: at each drag step it reads the point,
// works out its distance along the route and values the info's "Length".
// The length editor then edits a copy of that parameter; on "LengthChanged"
// the application moves the handle to the typed distance. The picture of
// the drag (the route, the mouse positions whose lines of sight the handle
// followed, the handle's positions) is written as an SVG file.
#include <cmath>
#include <numbers>
#include <vector>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORGeoCompositeCurve.h"
#include "ZORGeoCurveDistance.h"
#include "ZORKivDemoEventLog.h"
#include "ZORKivDemoRoute.h"
#include "ZORKivDemoSession.h"
#include "ZORKivDemoSvgWriter.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORKivPointOnCurveInfo.h"
#include "ZORKivPointOnCurveLengthEditor.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORVidParameterEditor.h"
#include "ZORVidPushButton.h"
#include "ZORViewer.h"
#include "ZORViewerSeam.h"
#include "ZORVisualizationUser.h"

namespace {

constexpr int kDragSteps = 8;
const char* const kTyped = "1.2";  // metres, the unit the session shows
// Must equal kTyped times 1000 (1.2 m is 1200.0 mm): the length read back from the editor and the
// handle's final distance are both compared with it.
constexpr double kTypedMillimetres = 1200.0;

// Where a point of the model is seen on the viewer's support, in pixels.
ZORMathPoint2Df Seen(ZORViewer& i_viewer, const ZORMathPoint& i_point) {
  ZORMathPoint2Df mouse;
  const ZORViewerSupport* support = i_viewer.GetSupport();
  // The viewpoint is read at the time of the call, so points projected at different moments line
  // up only while the view stays the same. DrawDrag relies on this when it lays the mouse
  // positions of the drags over a route projected afterwards.
  i_viewer.GetMain3DViewpoint()->Project(i_point, support->GetWidth(), support->GetHeight(), support->GetMMWidth(),
                                         support->GetMMHeight(), mouse);
  return mouse;
}

// The application: follows the handle, values the info, moves the handle
// to a typed length.
class RouteApplication : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(RouteApplication)
 public:
  // Keeps plain pointers and subscribes to the drag event alone. The route and the editor are set
  // separately, before the event that needs them can arrive.
  void Watch(ZORKivPointOnCurveCtlHandle* i_handle, ZORKivPointOnCurveInfo* i_info) {
    handle = i_handle;
    info = i_info;
    i_handle->AddHandler(ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                         ZORSYPEventHandler::Create(this, &RouteApplication::OnDrag));
  }
  // Runs once per drag event. It asks the handle for its point and its curve, turns the point into
  // a distance along that curve, and passes this on to the info and to the two vectors.
  void OnDrag(ZORBaseUnknown*, ZORSYPEventArgs*) {
    ZORMathPoint origin;
    handle->GetOrigin(origin);
    ZORBaseUnknown_var curve;
    handle->GetCurve(curve);
    double distance = 0.0;
    // A failure is counted, not acted on: the step is still recorded below, so positions and
    // distances keep the same size and share their index. PlayDrags checks the count afterwards.
    if (FAILED(ZORGeoCurveDistance::GetDistanceAlongCurve(curve, origin, distance))) ++failures;
    ZORICkeParm_var length;
    info->GetDistanceParam(length);
    // Distances here are in millimetres while the parameter holds metres: 1500.0 along the route
    // is stored as 1.5.
    if (length) length->SetRealValue(distance / 1000.0);
    info->GetDistanceLabelText(label);
    positions.push_back(origin);
    distances.push_back(distance);
  }
  // Reads the editor's value in millimetres, looks up the route's point at that distance, moves
  // the handle there and values the info in metres. Typing 1.2 gives 1200.0 here, and 1.2 goes
  // back into the parameter. The editor pointer must be set before this can run.
  void OnLengthChanged(ZORBaseUnknown*, ZORSYPEventArgs*) {
    double typed = 0.0;
    // With no readable value nothing is moved, and typedMillimetres keeps its former value, which
    // the check in PlayLengthEditor then reports.
    if (FAILED(editor->GetParameterEditedValue(typed))) return;
    ZORMathPoint at;
    // The second call runs only if the route gave a point, so the handle is not sent to an unset
    // position.
    if (FAILED(route->GetPointAtDistance(typed, at)) || FAILED(handle->UpdatePointOnCurveManipulatorDirection(at)))
      ++failures;
    ZORICkeParm_var length;
    info->GetDistanceParam(length);
    if (length) length->SetRealValue(typed / 1000.0);
    info->GetDistanceLabelText(label);
    typedMillimetres = typed;
  }

  // Borrowed pointers: the scene owns the handle and the route, the road owns the info, and
  // PlayLengthEditor sets the editor only for as long as its own one lives.
  ZORKivPointOnCurveCtlHandle* handle = nullptr;
  ZORKivPointOnCurveInfo* info = nullptr;
  ZORKivPointOnCurveLengthEditor* editor = nullptr;
  ZORGeoCurve* route = nullptr;
  std::vector<ZORMathPoint> positions;
  std::vector<double> distances;
  ZORUnicodeString label;
  // Negative until a typed length has been read, a value that no distance along the route can
  // have.
  double typedMillimetres = -1.0;
  int failures = 0;
};
ZOR_IMPLEMENT_CLASS(RouteApplication, ZORBaseUnknown, "ZORNull")

std::string Metres(double i_millimetres) { return ZORKivDemoNumber(i_millimetres / 1000.0, 3) + " m"; }

// The picture of the drag, as the view shows it.
std::string DrawDrag(ZORKivDemoSession& io_session, ZORViewer& i_viewer, const ZORGeoCurve& i_route,
                     const std::vector<ZORMathPoint2Df>& i_mice, const RouteApplication& i_application,
                     const ZORMathPoint& i_start, const ZORMathPoint& i_typed) {
  std::vector<ZORMathPoint2Df> route;
  // Takes 201 samples at equal distances, both ends included, so a route of 6000 mm would be
  // sampled every 30 mm. The curve is drawn as straight pieces between them.
  for (int k = 0; k <= 200; ++k) {
    ZORMathPoint point;
    i_route.GetPointAtDistance(i_route.GetLength() * k / 200.0, point);
    route.push_back(Seen(i_viewer, point));
  }
  // The limits start inside out, so the first point given to grow sets all four of them.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  const auto grow = [&](const ZORMathPoint2Df& i_mouse) {
    minX = std::min(minX, double(i_mouse.GetX()));
    maxX = std::max(maxX, double(i_mouse.GetX()));
    // The y goes in negated, exactly as the function at negates it later; if only one of them
    // changed, the points would no longer fit the scale. A mouse y of 100 counts as -100.
    minY = std::min(minY, -double(i_mouse.GetY()));
    maxY = std::max(maxY, -double(i_mouse.GetY()));
  };
  for (const auto& mouse : route) grow(mouse);
  // The mouse positions may lie off the route and need their own pass. The handle's positions do
  // not: they are points of the route, which the samples already bound.
  for (const auto& mouse : i_mice) grow(mouse);
  // Pixels of the view, y down, become the plane's y up turned over.
  const ZORKivDemoSvgScale scale(minX, minY, maxX, maxY, 760, 520, 40);
  const auto at = [&](const ZORMathPoint2Df& i_mouse) { return scale.ToCanvas(i_mouse.GetX(), -i_mouse.GetY()); };

  ZORKivDemoSvgWriter svg(760, 600);
  svg.Title("A point dragged along a cable route");
  std::vector<ZORKivDemoSvgPoint> line;
  line.reserve(route.size());
  for (const auto& mouse : route) line.push_back(at(mouse));
  svg.Polyline(line, "#1f5fa8", 3);
  // Pairs the k-th mouse position with the k-th recorded handle position. This holds because one
  // drag event is expected per mouse move; the second bound stops the loop early if fewer events
  // were heard.
  for (std::size_t k = 0; k < i_mice.size() && k < i_application.positions.size(); ++k) {
    const ZORKivDemoSvgPoint handle = at(Seen(i_viewer, i_application.positions[k]));
    svg.Line(at(i_mice[k]), handle, "#9a9a9a", 1, "4 3");
    svg.Circle(at(i_mice[k]), 3, "#9a9a9a", "none");
    svg.Circle(handle, 5, "#f28e2b", "#7a3e00");
  }
  // The pieces of the route, named beside their middles on the outer side
  // (the mouse positions lie inside the turn), and their joints.
  ZORKivDemoSvgPoint centre;
  const auto count = static_cast<double>(line.size());
  // A running mean: every sample adds its share, so the result is the middle of the drawn route.
  // It needs a centre that starts at zero.
  for (const auto& point : line) centre = {centre.x + point.x / count, centre.y + point.y / count};
  const struct {
    double from, to;
    const char* name;
  } pieces[] = {{0.0, 2000.0, "segment"},
                {2000.0, 2000.0 + 500.0 * std::numbers::pi, "arc"},
                {2000.0 + 500.0 * std::numbers::pi, i_route.GetLength(), "spline"}};
  for (const auto& piece : pieces) {
    ZORMathPoint middle, joint;
    i_route.GetPointAtDistance((piece.from + piece.to) / 2.0, middle);
    i_route.GetPointAtDistance(piece.to, joint);
    const ZORKivDemoSvgPoint mid = at(Seen(i_viewer, middle));
    // Moves the name 26 units away from the centre along the line through the piece's middle: dx
    // 30 and dy 40 give norm 50 and a shift of 15.6 and 20.8. The lower limit on norm avoids a
    // division by zero when the middle falls on the centre.
    const double dx = mid.x - centre.x, dy = mid.y - centre.y, norm = std::max(std::hypot(dx, dy), 1e-9);
    svg.Text({mid.x + 26 * dx / norm, mid.y + 26 * dy / norm + 4}, piece.name, 13, "#1f5fa8", "middle");
    // The last piece ends at the route's own length, so its end gets no mark: it is the end of the
    // route and not a joint.
    if (piece.to < i_route.GetLength()) svg.Circle(at(Seen(i_viewer, joint)), 3, "#1f5fa8", "white");
  }
  // These come after the handle's positions because SVG paints later shapes over earlier ones.
  svg.Circle(at(Seen(i_viewer, i_start)), 6, "white", "black");
  svg.Circle(at(Seen(i_viewer, i_typed)), 7, "#59a14f", "#1e4d16");
  svg.Text({20, 548}, "blue: the route (segment, arc, spline); grey: mouse positions, each a line of sight;", 13,
           "#333333");
  svg.Text({20, 568},
           "orange: the handle's positions; white: the start; green: moved back to the typed length, " +
               Metres(kTypedMillimetres) + ".",
           13, "#333333");
  std::string error;
  // An empty path means that nothing was written. It is reported here and still returned, and the
  // road then leaves out the line about the picture.
  std::string path = svg.WriteNew(io_session.folder, "route", error);
  io_session.narrator.Expect(!path.empty(), "the picture was not written: " + error);
  return path;
}

// What the road's steps share: the route in its view, the handle and the
// application that follows it, and the log of what the application heard.
struct RouteScene {
  ZORVar<ZORGeoCompositeCurve> route;
  // The same object as route, held in the general form that the info and the distance service are
  // given.
  ZORBaseUnknown_var curve;
  ZORViewer_var viewer;
  ZORKivPointOnCurveCtlHandle_var handle;
  // Found by name inside the handle and not owned, so it may be used only while the handle is
  // alive.
  ZORV3DCtlHandleTranslation* translation = nullptr;
  ZORVar<RouteApplication> application = ZORNew<RouteApplication>();
  ZORVar<ZORKivDemoEventLog> log = ZORNew<ZORKivDemoEventLog>();
};

// Three drags, from over the point to over the arc, then over the spline,
// then near the end, in even moves each. Gives the mouse positions.
std::vector<ZORMathPoint2Df> PlayDrags(ZORKivDemoNarrator& io_narrator, RouteScene& io_scene) {
  ZORGeoCurve& route = *io_scene.route;
  const double length = route.GetLength();
  // The first waypoint must be the distance at which the road places the handle, because the first
  // drag has to start over the point. The second is the middle of the arc, about 2785.4 mm; the
  // last two are counted back from the route's end.
  const double waypoints[] = {200.0, 2000.0 + 250.0 * std::numbers::pi, length - 1500.0, length - 300.0};
  std::vector<ZORMathPoint2Df> mice;
  std::string expected;
  // Four waypoints give three drags, and each later drag starts where the one before it was aimed.
  for (std::size_t leg = 0; leg + 1 < std::size(waypoints); ++leg) {
    ZORMathPoint here, there;
    route.GetPointAtDistance(waypoints[leg], here);
    route.GetPointAtDistance(waypoints[leg + 1], there);
    const ZORMathPoint2Df from = Seen(*io_scene.viewer, here), to = Seen(*io_scene.viewer, there);
    for (int k = 1; k <= kDragSteps; ++k) {
      // Starts at 1, so the press itself is not listed and the last position is the target: from x
      // 100 to 180 in 8 moves gives 110, 120 and so on up to 180. The line is straight on the
      // screen, not along the route, so the mouse leaves the curve between waypoints.
      const float share = static_cast<float>(k) / kDragSteps;
      mice.emplace_back(from.GetX() + share * (to.GetX() - from.GetX()),
                        from.GetY() + share * (to.GetY() - from.GetY()));
    }
    io_narrator.Expect(
        ZORVisualizationUser::DragByUser(*io_scene.translation, io_scene.viewer.get(), from, to, kDragSteps),
        "a drag could not be made");
    // Builds the exact text the log should give: one begin, eight moves and one end per drag,
    // thirty names in all. A missing or extra event changes the text and shows up in the
    // comparison.
    expected += std::string(expected.empty() ? "" : ", ") + "BeginDragPointOnCurveManipulator";
    for (int k = 0; k < kDragSteps; ++k) expected += ", DragPointOnCurveManipulator";
    expected += ", EndDragPointOnCurveManipulator";
  }
  const RouteApplication& application = *io_scene.application;
  io_narrator.ExpectText("events of the drags", io_scene.log->Take(), expected);
  io_narrator.Tell("The user drags it three times across the view, " + std::to_string(kDragSteps) +
                   " moves each: at each drag the handle sends BeginDragPointOnCurveManipulator, " +
                   "DragPointOnCurveManipulator at each move and EndDragPointOnCurveManipulator, following the " +
                   "spot of the route closest to the line of sight under the mouse; the application reads each " +
                   "point and values the info, whose label ends at \"" + ZORUtf8(application.label) + "\".");
  io_narrator.Expect(application.failures == 0, "a point of the drag is off the route");
  // With no drag heard the value is -1.0, so the next check reports it instead of the code reading
  // an empty vector.
  const double dragged = application.distances.empty() ? -1.0 : application.distances.back();
  io_narrator.Expect(dragged > 2000.0 + 500.0 * std::numbers::pi, "the drags did not reach the spline");
  // The waypoints run forward, so the distances must not fall. A drop of up to 1e-6 mm counts as
  // rounding, and the loop stops at the first real one to report it once.
  for (std::size_t k = 1; k < application.distances.size(); ++k)
    if (!io_narrator.Expect(application.distances[k] >= application.distances[k - 1] - 1e-6,
                            "the handle went back during the drag"))
      break;
  return mice;
}

// The length editor on the info's "Length", bounded by the route; the
// user types a length and confirms. Gives where the handle stands then.
ZORMathPoint PlayLengthEditor(ZORKivDemoNarrator& io_narrator, RouteScene& io_scene, ZORKivPointOnCurveInfo& io_info) {
  const double length = io_scene.route->GetLength();
  ZORICkeParm_var lengthParm;
  // This is the parameter that OnDrag values, so the editor opens on the length of the last drag
  // step.
  io_info.GetDistanceParam(lengthParm);
  auto panel = ZORNew<ZORVidCtl>();
  ZORVar<ZORKivPointOnCurveLengthEditor> editor = ZORVar<ZORKivPointOnCurveLengthEditor>::Adopt(
      ZORKivPointOnCurveLengthEditor::CreateZORKivPointOnCurveLengthEditor("Length", lengthParm, panel.get(),
                                                                           "Length"));
  auto* field = editor ? ZORSysDynamicCast<ZORVidParameterEditor>(editor->GetEditableLengthWidget()) : nullptr;
  ZORMathPoint origin;
  // A missing editor and a widget of another type both end here, before the application is given
  // the editor, so there is nothing to undo.
  if (!io_narrator.Expect(field != nullptr, "the length editor shows no parameter editor")) return origin;
  // The range is in metres like the parameter, so a route of 6000 mm gives 0 to 6. The typed
  // length has to lie within it.
  io_narrator.Expect(editor->SetMinMax(0.0, length / 1000.0, 0.0005) == S_OK, "the length editor took no range");
  RouteApplication& application = *io_scene.application;
  // Set before the handler is added, because OnLengthChanged reads the value through this pointer.
  application.editor = editor.get();
  editor->AddHandler(ZORKivPointOnCurveLengthEditor::LengthChanged(),
                     ZORSYPEventHandler::Create(&application, &RouteApplication::OnLengthChanged));
  for (ZORSYPEvent* event :
       {ZORKivPointOnCurveLengthEditor::LengthChanged(), ZORKivPointOnCurveLengthEditor::EditingFinished()})
    editor->AddHandler(event, io_scene.log->Handler());
  const std::string shown = ZORUtf8(ZORFrameInspector::GetFieldText(*field));
  io_narrator.ExpectText("the length editor's field", shown, ZORUtf8(lengthParm->GetValueText()));

  io_narrator.Expect(ZORFrameUser::Type(*field, ZORUnicodeString(kTyped)) && ZORFrameUser::PressReturn(*field),
                     "the typed length was refused");
  auto* ok = ZORSysDynamicCast<ZORVidPushButton>(editor->TryRetrieveSypNamedObject("OKButton"));
  io_narrator.Expect(ok && ZORDialogUser::Press(*ok), "the length editor's OK button could not be pressed");
  // Taken once, after both Return and OK, so the expected text covers the two actions together:
  // one LengthChanged and one EditingFinished.
  const std::string heard = io_scene.log->Take();
  // The distance is measured again from the handle's own position and not taken from the
  // application, so the check below shows that the handle really moved.
  io_scene.handle->GetOrigin(origin);
  double distance = -1.0;
  ZORGeoCurveDistance::GetDistanceAlongCurve(io_scene.curve, origin, distance);
  io_narrator.Tell("The length editor opens on that parameter and shows " + shown + "; the user types " + kTyped +
                   " (metres), Return, then OK: the editor sends " + heard +
                   ", and the application moves the handle back to " + Metres(distance) + " along the route.");
  io_narrator.ExpectText("events of the length editor", heard, "LengthChanged, EditingFinished");
  io_narrator.Expect(std::abs(application.typedMillimetres - kTypedMillimetres) < 1e-9,
                     "the typed length read back is " + ZORKivDemoNumber(application.typedMillimetres) + " mm");
  // The tolerance grows with the route: for 6000 mm it is 0.006 mm. The typed value above has a
  // much tighter one, as it involves no search on the curve.
  io_narrator.Expect(
      std::abs(distance - kTypedMillimetres) < 1e-6 * length,
      "the handle stands at " + ZORKivDemoNumber(distance) + " mm instead of " + ZORKivDemoNumber(kTypedMillimetres));
  // The editor belongs to this function and is released on return, so the application must not
  // keep a pointer to it.
  application.editor = nullptr;
  return origin;
}

}  // namespace

// The order of the steps matters: the drags leave the length that the editor opens on, and the
// picture needs the positions recorded by both. Without a route or a translation handle the road
// ends at once with false.
bool ZORKivDemoCurveRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  RouteScene scene;
  scene.route = ZORKivDemoCableRoute();
  if (!narrator.Expect(static_cast<bool>(scene.route), "the route could not be made")) return false;
  scene.curve = scene.route.get();
  const double length = scene.route->GetLength();
  scene.viewer = ZORKivDemoRouteView();
  // Declared after the scene and therefore destroyed before it, so the viewer stops being current
  // while the scene still holds it.
  ZORScopedCurrentViewer current(scene.viewer.get());

  ZORMathPoint start;
  scene.route->GetPointAtDistance(200.0, start);
  auto info = ZORNew<ZORKivPointOnCurveInfo>(start, scene.curve, length, ZORMathTransformation());
  auto root = ZORNew<ZORCommand>();
  scene.handle = ZORKivPointOnCurveCtlHandle_var::Adopt(
      ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(root.get(), info.get()));
  // A missing handle also gives null here, so the one check below covers both cases.
  scene.translation = scene.handle ? ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(
                                         scene.handle->TryRetrieveSypNamedObject("HandlePointOnCurveManipulator"))
                                   : nullptr;
  if (!narrator.Expect(scene.translation != nullptr, "the handle shows no translation handle")) return false;
  scene.application->route = scene.route.get();
  scene.application->Watch(scene.handle.get(), info.get());
  // The log hears all three events, while the application subscribed to the drag alone; PlayDrags
  // compares the full sequence.
  for (ZORSYPEvent* event : {ZORKivPointOnCurveCtlHandle::BeginDragPointOnCurveManipulator(),
                             ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                             ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator()})
    scene.handle->AddHandler(event, scene.log->Handler());
  narrator.Tell("The cable route is a segment, an arc and a spline, " + Metres(length) +
                " long, in a 3D view; the handle stands on it " + Metres(200.0) + " from the start.");

  const std::vector<ZORMathPoint2Df> mice = PlayDrags(narrator, scene);
  const ZORMathPoint typed = PlayLengthEditor(narrator, scene, *info);
  const std::string picture = DrawDrag(io_session, *scene.viewer, *scene.route, mice, *scene.application, start, typed);
  if (!picture.empty()) narrator.Wrote("The picture of the drag", picture);

  // The handle goes before the command it was created under. The flush then runs while the viewer
  // is still current, and before the result is returned.
  scene.handle = nullptr;
  root = nullptr;
  ZORDelayedDestruction::Flush();
  return narrator.RoadAsExpected();
}
