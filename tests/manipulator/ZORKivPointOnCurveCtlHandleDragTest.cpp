// Dragging the point-on-curve handle: moves that follow the curve, presses,
// handlers called wrongly, failing services and bad input.
#include <cmath>
#include <limits>

#include "ZORCheckLogCapture.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGeometricalServicesSeam.h"
#include "ZORKivHandleFixture.h"
#include "ZORSYPEventHandler.h"
#include "ZORV3DLay3DConstraintsValues.h"
#include "ZORVisualizationUser.h"

namespace {

using ZORKivPointOnCurveDrag = ZORKivHandleFixture;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The translation sent is zero, so the handle can only get from (30, 0, 0) to (100, 42, 0) through
// the mouse position and the viewer.
TEST_F(ZORKivPointOnCurveDrag, a_move_goes_to_the_spot_of_the_curve_under_the_mouse) {
  Move({0, 0, 0}, view.MouseOver({100, 42, 0}), view.Viewer());
  EXPECT_EQ(spy->Take(), "DragPointOnCurveManipulator;");
  EXPECT_LT(Origin().DistanceTo({100, 42, 0}), 1e-3);  // the mouse position is in floats
  const ZORV3DLay3DConstraints constraints = handle->GetLay3DConstraints();
  EXPECT_EQ(constraints.GetAxis().GetOrigin(), Origin());
  // The spot lies on the second segment, which runs along Y, so the axis has turned from the X
  // tangent it had at the start.
  EXPECT_EQ(constraints.GetAxis().GetFirstDirection(), ZORMathVector(0, 1, 0));
  // The stored direction is the info's, until the handle is refreshed.
  ZORMathVector direction;
  handle->GetDirection(direction);
  EXPECT_EQ(direction, ZORMathVector(1, 0, 0));
}

TEST_F(ZORKivPointOnCurveDrag, a_mouse_off_the_curve_finds_the_closest_spot_an_end_included) {
  // The mouse points beyond the start of the curve at (0, 0, 0), so the closest spot is that end
  // itself and can be compared exactly.
  Move({0, 0, 0}, view.MouseOver({-40, -5, 0}), view.Viewer());
  EXPECT_EQ(spy->Take(), "DragPointOnCurveManipulator;");
  EXPECT_EQ(Origin(), ZORMathPoint(0, 0, 0));
}

TEST_F(ZORKivPointOnCurveDrag, presses_are_consumed_and_go_no_further) {
  // A listener of the translation handle's presses after the handle's own.
  const auto later = ZORNew<ZORKivEventSpy>();
  // The handle attached its own press handler when SetUp made it, so this spy comes after it in
  // the order of handlers. Its empty log shows that consuming the press stops the event there.
  later->Watch(Translation(), {ZORV3DCtlHandle::Press()});
  auto args = ZORNew<ZORSYPEventArgs>(ZORV3DCtlHandle::Press());
  Translation()->Dispatch(args);
  EXPECT_TRUE(args->IsConsumed());
  EXPECT_TRUE(ZORVisualizationUser::PressByUser(*Translation()));
  EXPECT_EQ(later->Take(), "");
  EXPECT_EQ(spy->Take(), "");
}

// No move is sent between the two, so the log holds just the begin and the end. Consuming the
// translation handle's event does not keep the handle from raising its own.
TEST_F(ZORKivPointOnCurveDrag, begin_and_end_consume_their_arguments_and_pass_the_drag_on) {
  auto begin = ZORNew<ZORSYPEventArgs>(ZORV3DCtlHandle::BeginDrag());
  Translation()->Dispatch(begin);
  EXPECT_TRUE(begin->IsConsumed());
  auto end = ZORNew<ZORSYPEventArgs>(ZORV3DCtlHandle::EndDrag());
  Translation()->Dispatch(end);
  EXPECT_EQ(spy->Take(), "BeginDragPointOnCurveManipulator;EndDragPointOnCurveManipulator;");
}

TEST_F(ZORKivPointOnCurveDrag, handlers_called_without_arguments_or_with_another_event_report_it) {
  ZORCheckLogCapture log;
  handle->OnBeginDragPointOnCurveManipulatorSYPEvent(nullptr, nullptr);
  handle->OnDragPointOnCurveManipulatorSYPEvent(nullptr, nullptr);
  handle->OnEndDragPointOnCurveManipulatorSYPEvent(nullptr, nullptr);
  handle->OnPressPointOnCurveManipulatorSYPEvent(nullptr, nullptr);
  // Each of the four null calls reports one failed check, under the name of the parameter.
  EXPECT_EQ(log.Reported(), "i_pArgs;i_pArgs;i_pArgs;i_pArgs");
  // These arguments are not null, so they pass the first check and fail on the event: a press
  // reaches the handler of the drag's begin. It must neither consume them nor raise an event.
  auto wrong = ZORNew<ZORSYPEventArgs>(ZORV3DCtlHandle::Press());
  handle->OnBeginDragPointOnCurveManipulatorSYPEvent(nullptr, wrong);
  EXPECT_FALSE(wrong->IsConsumed());
  EXPECT_EQ(spy->Take(), "");
  log.Expect("i_pArgs->GetEvent() == i_event");
}

TEST_F(ZORKivPointOnCurveDrag, arguments_without_a_translation_are_ignored) {
  // The event is the right one, but the arguments are of the base class and carry no translation,
  // mouse or viewer. The handler has to check the type as well as the event.
  auto plain = ZORNew<ZORSYPEventArgs>(ZORV3DCtlHandleTranslation::Translate());
  handle->OnDragPointOnCurveManipulatorSYPEvent(nullptr, plain);
  EXPECT_FALSE(plain->IsConsumed());
  EXPECT_EQ(spy->Take(), "");
  EXPECT_EQ(Origin(), ZORMathPoint(30, 0, 0));
}

TEST_F(ZORKivPointOnCurveDrag, a_failed_search_sends_no_drag_but_moves_by_the_translation) {
  // Replaces the search for the spot under the mouse while this object lives, so the move has only
  // its translation to go by: (30, 0, 0) + (5, 3, 0) gives (35, 3, 0), a point off the curve.
  const ZORScopedGeometricalServices failing(
      [](const ZORMathLine&, const ZORBaseUnknown_var&, ZORMathPoint&, ZORMathPoint&) { return E_FAIL; });
  Move({5, 3, 0}, view.MouseOver({100, 42, 0}), view.Viewer());
  EXPECT_EQ(spy->Take(), "");
  EXPECT_EQ(Origin(), ZORMathPoint(35, 3, 0));
  EXPECT_EQ(handle->GetLay3DConstraints().GetAxis().GetOrigin(), ZORMathPoint(35, 3, 0));
}

TEST_F(ZORKivPointOnCurveDrag, once_the_info_is_gone_moves_follow_the_translation_alone) {
  // Clearing the fixture's reference is enough to take the info from the handle, so the handle
  // does not keep it alive. Whoever makes a handle must hold the info for as long as refreshing is
  // to work.
  info = nullptr;
  Move({5, 0, 0}, view.MouseOver({100, 42, 0}), view.Viewer());
  EXPECT_EQ(spy->Take(), "DragPointOnCurveManipulator;");  // no search: nothing failed
  EXPECT_EQ(Origin(), ZORMathPoint(35, 0, 0));
  EXPECT_EQ(handle->UpdateVisualization(0), E_FAIL);
}

// Bad input of one move; "stays" means the manipulator did not move,
// "translated" that it moved by the event's translation alone.
struct BadMove {
  const char* name;
  int curveKind;  // 0 the corner, 1 no curve object, 2 zero length
  ZORMathVector translation;
  bool nanMouse;
  int viewerKind;  // 0 the view's, 1 none, 2 a viewer without support
  const char* where;
};
// GoogleTest finds this by the argument's type, so it must stay in the namespace of BadMove.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const BadMove& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivPointOnCurveBadMove : public ZORKivHandleFixture, public ::testing::WithParamInterface<BadMove> {};

TEST_P(ZORKivPointOnCurveBadMove, sends_no_drag_and_stores_no_nan) {
  const BadMove& c = GetParam();
  // Make replaces the handle and the spy that SetUp made, so the starting origin can only be read
  // after these two lines.
  if (c.curveKind == 1) Make({30, 0, 0}, ZORBaseUnknown_var(ZORNew<ZORBaseUnknown>().get()));
  if (c.curveKind == 2) Make({30, 0, 0}, ZORBaseUnknown_var(ZORGeoPolyline::Create({{30, 0, 0}, {30, 0, 0}}).get()));
  const ZORMathPoint before = Origin();
  // Kept in a variable of the test because viewer is a plain pointer and does not keep it alive
  // during the move.
  ZORViewer_var bare = ZORNew<ZORViewer>();
  ZORViewer* viewer = c.viewerKind == 0 ? view.Viewer() : c.viewerKind == 1 ? nullptr : bare.get();
  const ZORMathPoint2Df mouse =
      c.nanMouse ? ZORMathPoint2Df(std::numeric_limits<float>::quiet_NaN(), 10.0f) : view.MouseOver({100, 42, 0});
  Move(c.translation, mouse, viewer);
  // No drag is sent even in the cases where the manipulator does move, so listeners hear only of
  // spots found on the curve.
  EXPECT_EQ(spy->Take(), "");
  EXPECT_TRUE(ZORV3DAreFinite(handle->GetLay3DConstraints()));
  EXPECT_TRUE(Origin().IsFinite());
  if (std::string(c.where) == "stays")
    EXPECT_EQ(Origin(), before);
  else
    EXPECT_EQ(Origin(), before + c.translation);
}

// With a good curve a finite translation still applies, from (30, 0, 0) to (34, 0, 0). With either
// bad curve the handle stays, although the translation is finite. The names become part of the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ZORKivPointOnCurveBadMove,
                         ::testing::Values(BadMove{"mouse_not_finite", 0, {4, 0, 0}, true, 0, "translated"},
                                           BadMove{
                                               "mouse_and_translation_not_finite", 0, {NaN, 0, 0}, true, 0, "stays"},
                                           BadMove{"viewer_without_support", 0, {4, 0, 0}, false, 2, "translated"},
                                           BadMove{"no_viewer", 0, {4, 0, 0}, false, 1, "translated"},
                                           BadMove{"object_that_is_no_curve", 1, {4, 0, 0}, false, 0, "stays"},
                                           BadMove{"zero_length_curve", 2, {4, 0, 0}, false, 0, "stays"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The translation is only the fallback, so its NaN must not spoil a spot that the search has
// found.
TEST_F(ZORKivPointOnCurveDrag, a_translation_that_is_not_finite_does_not_matter_when_the_spot_is_found) {
  Move({NaN, NaN, NaN}, view.MouseOver({100, 42, 0}), view.Viewer());
  EXPECT_EQ(spy->Take(), "DragPointOnCurveManipulator;");
  EXPECT_LT(Origin().DistanceTo({100, 42, 0}), 1e-3);
}

TEST_F(ZORKivPointOnCurveDrag, a_search_that_answers_nan_moves_nothing) {
  // The search reports success, so the status alone does not protect the handle; the point must be
  // checked too. Here the handle does not fall back on the translation: it stays at 30 instead of
  // going to 34.
  const ZORScopedGeometricalServices lying(
      [](const ZORMathLine&, const ZORBaseUnknown_var&, ZORMathPoint&, ZORMathPoint& o_onCurve) {
        o_onCurve = ZORMathPoint(NaN, 0, 0);
        return S_OK;
      });
  Move({4, 0, 0}, view.MouseOver({100, 42, 0}), view.Viewer());
  EXPECT_EQ(Origin(), ZORMathPoint(30, 0, 0));
  EXPECT_TRUE(ZORV3DAreFinite(handle->GetLay3DConstraints()));
}

}  // namespace
