/*
 * Checks the geometry between a mouse position on the support and the line of sight in space, in
 * both directions: Project takes a point to the mouse, ComputeSightLine takes the mouse back to a
 * line. The shared cases run once in perspective and once in parallel projection. Further tests
 * cover the aspect ratio, refused input, and the current viewer, which is remembered without being
 * kept alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZORMathLine.h"
#include "ZORViewer.h"
#include "ZORViewerSeam.h"

namespace {

constexpr float W = 800.0f, H = 600.0f;

// Returns the line from the near point towards the far point. It uses EXPECT because ASSERT macros
// can only be used in functions that return void.
ZORMathLine SightLine(const ZOR3DViewpoint& i_viewpoint, const ZORMathPoint2Df& i_mouse, float i_mmW = 0,
                      float i_mmH = 0) {
  ZORMathPoint nearPoint, farPoint;
  EXPECT_EQ(i_viewpoint.ComputeSightLine(i_mouse, W, H, i_mmW, i_mmH, nearPoint, farPoint), S_OK);
  return ZORMathLine(nearPoint, farPoint - nearPoint);
}

// The parameter selects the projection, true for parallel. The camera is off all axes, so mixed-up
// or mirrored coordinates do not cancel out.
class ZOR3DViewpointProjection : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_EQ(viewpoint->SetCamera({300, -400, 900}, {20, 10, 0}, {0, 0, 1}), S_OK);
    if (GetParam())
      viewpoint->SetParallel(700.0);
    else
      viewpoint->SetPerspective(35.0);
  }
  ZOR3DViewpoint_var viewpoint = ZORNew<ZOR3DViewpoint>();
};

TEST_P(ZOR3DViewpointProjection, the_centre_of_the_support_looks_at_the_target) {
  const ZORMathLine line = SightLine(*viewpoint, {W / 2, H / 2});
  EXPECT_LT(line.DistanceTo({20, 10, 0}), 1e-9);
  // Comparing the vectors, not just the distance, also catches a line through the target that runs
  // backwards.
  EXPECT_LT((line.GetDirection().GetVector() - viewpoint->GetSightDirection().GetVector()).Norm(), 1e-12);
}

TEST_P(ZOR3DViewpointProjection, the_line_under_a_projected_point_goes_through_it) {
  for (const ZORMathPoint point : {ZORMathPoint(0, 0, 0), ZORMathPoint(150, -80, 40), ZORMathPoint(-90, 60, -30)}) {
    ZORMathPoint2Df mouse;
    ASSERT_EQ(viewpoint->Project(point, W, H, 0, 0, mouse), S_OK);
    // A round trip: the point is projected to the mouse and its sight line has to pass through the
    // point again.
    EXPECT_LT(SightLine(*viewpoint, mouse).DistanceTo(point), 1e-3);  // the mouse is in floats
  }
}

TEST_P(ZOR3DViewpointProjection, up_on_the_screen_is_up_in_the_view) {
  ZORMathPoint2Df mouse;
  // Moves 50 units from the target along the view's up direction, so x stays at 400 while y falls
  // below 300: mouse y grows downwards.
  viewpoint->Project(ZORMathPoint(20, 10, 0) + 50.0 * viewpoint->GetUpDirection().GetVector(), W, H, 0, 0, mouse);
  EXPECT_NEAR(mouse.GetX(), W / 2, 1e-3);
  EXPECT_LT(mouse.GetY(), H / 2);
}

INSTANTIATE_TEST_SUITE_P(Projections, ZOR3DViewpointProjection, ::testing::Values(false, true),
                         [](const auto& i_info) { return i_info.param ? "parallel" : "perspective"; });

TEST(ZOR3DViewpoint, the_millimetre_sizes_give_the_aspect_of_the_view) {
  ZOR3DViewpoint_var viewpoint = ZORNew<ZOR3DViewpoint>();
  viewpoint->SetParallel(100.0);
  // Right edge, middle height: half the view's width off the target.
  const ZORMathLine square = SightLine(*viewpoint, {W, H / 2});
  // SetParallel gives the height of the view, 100, so half of it is 50. Without millimetre sizes
  // the aspect is 800 / 600, which puts the right edge at about 66.67.
  EXPECT_NEAR(square.GetOrigin().GetX(), 50.0 * W / H, 1e-9);
  const ZORMathLine wide = SightLine(*viewpoint, {W, H / 2}, 400.0f, 100.0f);
  // The millimetre sizes take precedence over the pixels: 400 / 100 is an aspect of 4, and 50 * 4
  // = 200.
  EXPECT_NEAR(wide.GetOrigin().GetX(), 200.0, 1e-9);
}

TEST(ZOR3DViewpoint, refuses_what_makes_no_view) {
  ZOR3DViewpoint_var viewpoint = ZORNew<ZOR3DViewpoint>();
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  ZORMathPoint nearPoint(1, 2, 3), farPoint(4, 5, 6);
  EXPECT_EQ(viewpoint->ComputeSightLine({10, 10}, 0, 0, 0, 0, nearPoint, farPoint), E_INVALIDARG);
  EXPECT_EQ(viewpoint->ComputeSightLine({NaN, 10}, W, H, 0, 0, nearPoint, farPoint), E_INVALIDARG);
  // The refused calls leave the output point as the caller set it.
  EXPECT_EQ(nearPoint, ZORMathPoint(1, 2, 3));
  ZORMathPoint2Df mouse;
  EXPECT_EQ(viewpoint->Project({0, 0, 2000}, W, H, 0, 0, mouse), E_FAIL);  // behind the eye
  // Here the up direction is parallel to the line of sight; in the next call eye and target
  // coincide. Neither defines a view.
  EXPECT_EQ(viewpoint->SetCamera({0, 0, 5}, {0, 0, 0}, {0, 0, 1}), E_INVALIDARG);
  EXPECT_EQ(viewpoint->SetCamera({0, 0, 5}, {0, 0, 5}, {0, 1, 0}), E_INVALIDARG);
  EXPECT_EQ(viewpoint->SetPerspective(180.0), E_INVALIDARG);
  EXPECT_EQ(viewpoint->SetParallel(0.0), E_INVALIDARG);
  // The eye is still at its initial place, so the refused SetCamera calls have changed nothing.
  EXPECT_EQ(viewpoint->GetEye(), ZORMathPoint(0, 0, 1000));
}

TEST(ZORViewer, the_current_viewer_is_a_seam_that_forgets_a_viewer_once_gone) {
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), nullptr);
  ZORViewer_var viewer = ZORNew<ZORViewer>();
  {
    const ZORScopedCurrentViewer current(viewer);
    EXPECT_EQ(ZORViewer::GetCurrentViewer(), viewer.get());
  }
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), nullptr);
  ZORViewerSeam::SetCurrentViewer(viewer);
  // Drops the last reference while the viewer is still set as current. The seam does not own it,
  // so it has to answer null and not a dangling pointer.
  viewer = nullptr;
  EXPECT_EQ(ZORViewer::GetCurrentViewer(), nullptr);
}

}  // namespace
