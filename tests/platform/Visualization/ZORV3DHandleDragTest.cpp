// The user simulation of 3D handles: presses and drags fire the events the
// 3D view fires, with the translation in the view plane.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ZORDelayedDestruction.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORStringViews.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORV3DTranslationEventArgs.h"
#include "ZORViewer.h"
#include "ZORVisualizationUser.h"

namespace {

// What a Translate event carried, copied out so that tests can look at it after the drag. The
// viewer is a plain pointer, used for an identity check and not to keep it alive.
struct Move {
  ZORMathVector translation;
  ZORMathPoint2Df mouse;
  ZORViewer* viewer;
};

class DragSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(DragSpy)
 public:
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    log += ZORStr(i_args->GetEvent()->GetName()) + ";";
    // The cast gives null for BeginDrag, EndDrag and Press, so moves has one entry per translation
    // while log has one per event.
    if (auto* move = ZORSysDynamicCast<ZORV3DTranslationEventArgs>(i_args))
      moves.push_back({move->GetTranslation(), move->GetMousePosition(), move->GetViewer()});
    // Drops the reference while the handle is still dispatching its first event. On later events
    // the variable is already null.
    if (releaseOnFirst) releaseOnFirst = nullptr;
  }
  std::string log;
  std::vector<Move> moves;
  // Null except in the test that releases the handle during the drag.
  ZORV3DCtlHandleTranslation_var releaseOnFirst;
};
ZOR_IMPLEMENT_CLASS(DragSpy, ZORBaseUnknown, "ZORNull")

class ZORV3DHandleDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    // Under passes the same 800 by 600 size to ComputeSightLine; the two must change together.
    viewer->SetSupport(ZORNew<ZORViewerSupport>(800.0f, 600.0f, 0.0f, 0.0f));
    viewer->GetMain3DViewpoint()->SetCamera({100, -600, 800}, {0, 0, 0}, {0, 0, 1});
    ZORV3DLay3DConstraints constraints;
    // The origin (30, 20, 10) is repeated in Under as the point that the view plane goes through.
    constraints.SetAxis(ZORMathAxis({30, 20, 10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    handle->SetLay3DConstraints(constraints);
    // One handler for all four events, so a single log shows their order relative to each other.
    for (ZORSYPEvent* event : {ZORV3DCtlHandle::BeginDrag(), ZORV3DCtlHandle::EndDrag(), ZORV3DCtlHandle::Press(),
                               ZORV3DCtlHandleTranslation::Translate()})
      handle->AddHandler(event, ZORSYPEventHandler::Create(spy.get(), &DragSpy::OnEvent));
  }
  void TearDown() override {
    handle = nullptr;
    ZORDelayedDestruction::Flush();
  }
  // Where the line of sight under the mouse crosses the plane through the
  // handle facing the viewer.
  ZORMathPoint Under(const ZORMathPoint2Df& i_mouse) const {
    // The crossing is nearPoint + t * sight, where t is the distance from nearPoint to the plane
    // divided by the length of sight, both measured along the normal. If the plane is 100 away and
    // sight covers 400, t is 0.25. The length of the normal cancels out; a line parallel to the
    // plane would divide by zero.
    ZORMathPoint nearPoint, farPoint;
    viewer->GetMain3DViewpoint()->ComputeSightLine(i_mouse, 800, 600, 0, 0, nearPoint, farPoint);
    const ZORMathVector normal = viewer->GetMain3DViewpoint()->GetSightDirection().GetVector();
    const ZORMathVector sight = farPoint - nearPoint;
    return nearPoint + ((ZORMathPoint(30, 20, 10) - nearPoint).Dot(normal) / sight.Dot(normal)) * sight;
  }

  ZORViewer_var viewer = ZORNew<ZORViewer>();
  ZORV3DCtlHandleTranslation_var handle = ZORNew<ZORV3DCtlHandleTranslation>();
  ZORVar<DragSpy> spy = ZORNew<DragSpy>();
};

TEST_F(ZORV3DHandleDrag, a_drag_fires_begin_each_move_and_end) {
  // Four equal steps from (100, 500) to (700, 100) are (150, -100) each, so the first move is at
  // (250, 400) and the last exactly at the end point.
  ASSERT_TRUE(ZORVisualizationUser::DragByUser(*handle, viewer, {100, 500}, {700, 100}, 4));
  EXPECT_EQ(spy->log, "BeginDrag;Translate;Translate;Translate;Translate;EndDrag;");
  // Stops the test here if moves are missing, since the lines below index into them.
  ASSERT_EQ(spy->moves.size(), 4u);
  EXPECT_EQ(spy->moves[0].mouse, ZORMathPoint2Df(250, 400));
  EXPECT_EQ(spy->moves[3].mouse, ZORMathPoint2Df(700, 100));
  EXPECT_EQ(spy->moves[2].viewer, viewer.get());
}

TEST_F(ZORV3DHandleDrag, translations_lie_in_the_view_plane_and_add_up_to_the_whole_move) {
  // Five steps of (120, -80), so the first move ends at (220, 420).
  ZORVisualizationUser::DragByUser(*handle, viewer, {100, 500}, {700, 100}, 5);
  const ZORMathVector sight = viewer->GetMain3DViewpoint()->GetSightDirection().GetVector();
  ZORMathVector total;
  for (const Move& move : spy->moves) {
    EXPECT_NEAR(move.translation.Dot(sight), 0.0, 1e-9);
    total += move.translation;
  }
  // Each translation is measured from the previous mouse position, so the sum collapses to the
  // last point minus the first.
  EXPECT_LT((total - (Under({700, 100}) - Under({100, 500}))).Norm(), 1e-6);
  // The sum alone would also hold if the move were split wrongly between the steps; this pins the
  // first step.
  EXPECT_LT((spy->moves[0].translation - (Under({220, 420}) - Under({100, 500}))).Norm(), 1e-6);
}

TEST_F(ZORV3DHandleDrag, a_press_fires_press) {
  // A press needs no viewer and must not look like the start of a drag: the log has no BeginDrag.
  EXPECT_TRUE(ZORVisualizationUser::PressByUser(*handle));
  EXPECT_EQ(spy->log, "Press;");
}

TEST_F(ZORV3DHandleDrag, a_handler_may_release_the_handle_during_the_drag) {
  // The spy takes a reference before the fixture gives up its own, so raw is still valid when the
  // drag starts. BeginDrag then drops the last reference the test holds, and the remaining three
  // events must come all the same. raw is not used after the call.
  spy->releaseOnFirst = handle;
  ZORV3DCtlHandleTranslation* raw = handle.get();
  handle = nullptr;
  EXPECT_TRUE(ZORVisualizationUser::DragByUser(*raw, viewer, {100, 500}, {700, 100}, 2));
  EXPECT_EQ(spy->log, "BeginDrag;Translate;Translate;EndDrag;");
}

// Each row spoils one condition of an otherwise valid drag, so a refusal can be put down to that
// condition.
struct RefusedDrag {
  const char* name;
  void (*prepare)(ZORV3DCtlHandleTranslation&, ZORViewer&);
  // A flag and not a pointer, because the viewer belongs to the fixture and does not exist when
  // the table is built.
  bool withViewer;
  ZORMathPoint2Df to;
  int steps;
};
void PrintTo(const RefusedDrag& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in ::testing::Test a
// second time, next to the one from ZORV3DHandleDrag.
class ZORV3DHandleDragRefused : public ZORV3DHandleDrag, public ::testing::WithParamInterface<RefusedDrag> {};

TEST_P(ZORV3DHandleDragRefused, fires_nothing) {
  // Runs after SetUp, so it can undo what SetUp prepared, such as the viewer's support.
  GetParam().prepare(*handle, *viewer);
  EXPECT_FALSE(ZORVisualizationUser::DragByUser(*handle, GetParam().withViewer ? viewer.get() : nullptr, {100, 500},
                                                GetParam().to, GetParam().steps));
  // Not even BeginDrag: the conditions have to be checked before the first event, including the
  // end point and the number of steps.
  EXPECT_EQ(spy->log, "");
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// For rows whose condition lies in the arguments. The test calls prepare without a null check, so
// such rows still need a function.
void Nothing(ZORV3DCtlHandleTranslation&, ZORViewer&) {}
// The row names become test names, so they must be unique and made of letters, digits and
// underscores. In the last row only the end point is NaN; the start point is valid, and still
// nothing may fire.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZORV3DHandleDragRefused,
    ::testing::Values(RefusedDrag{"hidden_handle",
                                  [](ZORV3DCtlHandleTranslation& h, ZORViewer&) { h.SetVisibleFlag(0); },
                                  true,
                                  {700, 100},
                                  3},
                      RefusedDrag{"disabled_handle",
                                  [](ZORV3DCtlHandleTranslation& h, ZORViewer&) { h.SetEnableFlag(0); },
                                  true,
                                  {700, 100},
                                  3},
                      RefusedDrag{"no_viewer", Nothing, false, {700, 100}, 3},
                      RefusedDrag{"viewer_without_support",
                                  [](ZORV3DCtlHandleTranslation&, ZORViewer& v) { v.SetSupport(nullptr); },
                                  true,
                                  {700, 100},
                                  3},
                      RefusedDrag{"no_step", Nothing, true, {700, 100}, 0},
                      RefusedDrag{"mouse_not_finite", Nothing, true, {NaN, 100}, 3}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
