/*
 * Checks how the renderer draws the larger views, namely the 3D view, list, grid and tabbed panel,
 * and how limits are put into words. Each view test builds its data and view, renders the view
 * through the fixture's renderer and reads positions, flags and texts back from the HTML with the
 * probe. Where a test looks up a data-path, it calls SetRoot first, since the path begins with the
 * name given there. The limits test needs no widget and compares plain strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORGallery3DView.h"
#include "ZORGalleryGridView.h"
#include "ZORGalleryHtmlProbe.h"
#include "ZORGalleryProperties.h"
#include "ZORGalleryRenderer.h"
#include "ZORGeoPolyline.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORStringViews.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORVidCtlListView.h"
#include "ZORVidCtlTab.h"
#include "ZORVidCtlTabPage.h"
#include "ZORVidFraPanel.h"
#include "ZORVidLabel.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlTree.h"

namespace {

using Probe = ZORGalleryHtmlProbe;

// A missing attribute, or the empty tag of an element that was not found, becomes NaN. NaN is near
// no number, so the comparison fails with a message instead of the conversion throwing.
double Number(const std::string& i_tag, const char* i_name) {
  return std::stod(Probe::Attr(i_tag, i_name).value_or("nan"));
}

// Records with a text and a check state, as a filter popup lists its values.
ZORVar<ZORSYPDataBlockFactory> ValueRows() {
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  factory->AddProperty("TextLabel", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  factory->AddProperty("CheckState", "int", 0, ZORBoxingOfint::Box(1));
  return factory;
}

ZORBaseUnknown_var Row(ZORSYPDataBlockFactory& i_factory, const char* i_text, int i_checked) {
  auto row = i_factory.CreateDataBlock();
  row->SetProperty("TextLabel", ZORBoxingOfZORUnicodeString::Box(i_text));
  row->SetProperty("CheckState", ZORBoxingOfint::Box(i_checked));
  // The returned handle holds its own reference, because the local one is let go when the function
  // ends.
  return ZORBaseUnknown_var(row.get());
}

class ViewPainterTest : public ::testing::Test {
 protected:
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  ZORCheckLogCapture checks;
  ZORGalleryRenderer renderer;
};

TEST_F(ViewPainterTest, camera_projects_a_known_point_where_the_viewer_sees_it) {
  // Given the default camera (from (0, 0, 1000) at the origin, 30 degrees
  // of vertical field) on a support of 400 x 300 pixels of square pixels.
  auto view = ZORNew<ZORGallery3DView>(nullptr, "View");
  auto viewer = ZORNew<ZORViewer>();
  // Both directions have 4 pixels per unit, 400 / 100 and 300 / 75, which is what makes the pixels
  // square and lets one focal length serve for x and y.
  viewer->SetSupport(ZORNew<ZORViewerSupport>(400.0f, 300.0f, 100.0f, 75.0f));
  view->SetViewer(viewer.get());
  auto handle = ZORNew<ZORV3DCtlHandleTranslation>(view.get(), "Handle");
  ZORV3DLay3DConstraints constraints;
  ZORMathAxis axis;
  axis.SetOrigin({100.0, 50.0, 0.0});
  constraints.SetAxis(axis);
  // Without accepted constraints the handle would not stand at (100, 50, 0), and the positions
  // below would mean nothing.
  ASSERT_EQ(handle->SetLay3DConstraints(constraints), S_OK);
  renderer.SetRoot("View", view.get());

  // Then the disc stands at the centre plus the point over the depth times
  // the focal length in pixels, y turned down.
  const std::string disc = Probe(renderer.Render(view.get())).Tag("data-path=\"View/Handle\"");
  // Half the height over the tangent of half the field: 150 / tan(15 degrees) is about 559.8
  // pixels.
  const double focal = 150.0 / std::tan(15.0 * std::numbers::pi / 180.0);
  // The point lies 1000 in front of the eye, so the disc's centre is at about 200 + 55.98 = 255.98
  // across and 150 - 27.99 = 122.01 down.
  EXPECT_NEAR(Number(disc, "cx"), 200.0 + 100.0 * focal / 1000.0, 0.01);
  EXPECT_NEAR(Number(disc, "cy"), 150.0 - 50.0 * focal / 1000.0, 0.01);
  EXPECT_EQ(Probe::Attr(disc, "data-act"), "drag");
  // Lets the view go before the handle and the viewer, which were declared later and would
  // otherwise be released first.
  view = nullptr;
}

TEST_F(ViewPainterTest, curve_is_drawn_through_the_camera_and_points_behind_the_eye_are_left_out) {
  auto view = ZORNew<ZORGallery3DView>(nullptr, "View");
  auto viewer = ZORNew<ZORViewer>();
  viewer->SetSupport(ZORNew<ZORViewerSupport>(400.0f, 300.0f, 100.0f, 75.0f));
  view->SetViewer(viewer.get());
  // From the target to beyond the eye: only the part in front is seen.
  view->AddCurve(ZORGeoPolyline::Create({{0, 0, 0}, {0, 0, 2000}}).get());
  const std::string line = Probe(renderer.Render(view.get())).Tag("zg-3d-curve");
  const std::string points = Probe::Attr(line, "points").value_or("");
  // The curve starts at the camera's target, which projects to the middle of the 400 x 300
  // support. Searching backwards from position 0 can match only there, so this tests how the text
  // begins.
  EXPECT_EQ(points.rfind("200,150", 0), 0u) << points;
  // Each point is written as "x,y", so the commas count the points. The whole line runs along the
  // viewing axis and its visible points fall on one spot, so only their number can show that the
  // line was sampled and cut off at the eye.
  const auto count = std::count(points.begin(), points.end(), ',');
  EXPECT_GT(count, 50);
  EXPECT_LT(count, 241);
  view = nullptr;
}

TEST_F(ViewPainterTest, list_view_rows_show_their_text_and_check_state) {
  auto factory = ValueRows();
  auto model = ZORNew<ZORVidMdlStandardList>();
  model->Append(Row(*factory, "Panel A", 1).get());
  model->Append(Row(*factory, "Field box J1", 0).get());
  auto list = ZORNew<ZORVidCtlListView>(nullptr, "Values");
  list->SetModel(model.get());
  renderer.SetRoot("Values", list.get());
  const Probe page(renderer.Render(list.get()));
  const auto boxes = page.Tags("data-act=\"pressRow\"");
  // The lines below index both boxes, so a wrong count must stop the test here.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(Probe::HasFlag(boxes[0], "checked"));
  EXPECT_FALSE(Probe::HasFlag(boxes[1], "checked"));
  // Rows are numbered from 0, so the second record carries 1.
  EXPECT_EQ(Probe::Attr(boxes[1], "data-row"), "1");
  EXPECT_EQ(page.Texts(), (std::vector<std::string>{"Panel A", "Field box J1"}));
  list = nullptr;
}

TEST_F(ViewPainterTest, grid_shows_group_rows_over_their_data_rows_by_column_id) {
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  factory->AddProperty("Harness", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  factory->AddProperty("Id", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
  factory->AddProperty("Cores", "int", 0, ZORBoxingOfint::Box(0));
  // Fills one named text and the number of cores; the other text keeps its default. The group
  // record therefore has no Id and the data record no Harness.
  const auto record = [&](const char* i_name, const char* i_value, int i_cores) {
    auto row = factory->CreateDataBlock();
    row->SetProperty(i_name, ZORBoxingOfZORUnicodeString::Box(i_value));
    row->SetProperty("Cores", ZORBoxingOfint::Box(i_cores));
    return row;
  };
  auto tree = ZORNew<ZORVidMdlTree>();
  // A group is an ordinary tree row whose index serves as the parent of its data rows; that
  // nesting gives the depths 0 and 1 checked below.
  const ZORVidMdlIndex harness = tree->AppendRow(tree->GetRoot(), record("Harness", "Harness 1", 0).get());
  tree->AppendRow(harness, record("Id", "W-001", 3).get());
  auto grid = ZORNew<ZORGalleryGridView>(nullptr, "Grid");
  grid->SetModel(tree.get());
  grid->SetGroupProperty("Harness");
  // The column id is also the name of the property that a data row shows in that column.
  for (const char* id : {"Id", "Cores"}) grid->AddColumn(id, ZORNew<ZORVidCtlGridViewColumnHeader>().get());
  renderer.SetRoot("Grid", grid.get());
  const Probe page(renderer.Render(grid.get()));
  // The group row shows its group property only, so its Cores value of 0 does not appear. The
  // headers were given no title and add no text either.
  EXPECT_EQ(page.Texts(), (std::vector<std::string>{"Harness 1", "W-001", "3"}));
  EXPECT_EQ(Probe::Attr(page.Tag("zg-group-row"), "data-depth"), "0");
  EXPECT_EQ(Probe::Attr(page.Tag("zg-data-row"), "data-depth"), "1");
  EXPECT_EQ(page.Tags("<th data-column").size(), 2u);
  grid = nullptr;
}

TEST_F(ViewPainterTest, panel_shows_its_title_close_button_and_the_current_tab_page_only) {
  auto panel = ZORNew<ZORVidFraPanel>(nullptr, "Settings", 2, 0);
  panel->SetTitle("Visualisation Settings");
  panel->SetCloseButtonFlag(1);
  auto content = ZORNew<ZORVidCtl>(panel.get(), "Content");
  panel->SetApplicativeWidget(content.get());
  auto tab = ZORNew<ZORVidCtlTab>(content.get(), "Tabs");
  for (const char* name : {"Routing", "Colours"}) {
    // The page's father is the panel, not the tab control, which is why the path checked at the
    // end is Settings/ColoursPage/Text with no "Tabs" in it.
    auto page = ZORVidCtlTabPage::CreateTabPage(panel.get(), ZORString(name) + "Page");
    // The label is made without a father and finds its place in the tree through SetContent.
    auto text = ZORNew<ZORVidLabel>(nullptr, "Text");
    text->SetText(ZORFromUtf8(std::string(name) + " options"));
    page->SetContent(text.get());
    tab->AddPage(name, name, page.get(), 0, 0, 0, 0);
  }
  // Pages count from 0, so this opens "Colours". Had the switch failed, the checks below would
  // describe the wrong page.
  ASSERT_TRUE(ZORDialogUser::SwitchToPage(*tab, 1));
  renderer.SetRoot("Settings", panel.get());
  const Probe page(renderer.Render(panel.get()));
  // Both tab headings are shown but only the open page's content, so "Routing options" must be
  // absent. The second text is the multiplication sign drawn on the close button.
  EXPECT_EQ(page.Texts(),
            (std::vector<std::string>{"Visualisation Settings", "\u00d7", "Routing", "Colours", "Colours options"}));
  EXPECT_EQ(Probe::Attr(page.Tags("role=\"tab\"")[1], "aria-selected"), "true");
  EXPECT_EQ(Probe::Attr(page.Tag("data-act=\"close\""), "aria-label"), "Close");
  EXPECT_EQ(page.Tags("data-path=\"Settings/ColoursPage/Text\"").size(), 1u);
  panel = nullptr;
}

struct LimitsCase {
  const char* name;
  const char* attributes;
  const char* told;
};
void PrintTo(const LimitsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class LimitsTextTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(LimitsTextTest, limits_are_told_as_an_interval) {
  EXPECT_EQ(ZORGalleryDescribeLimits(GetParam().attributes), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitsTextTest,
    ::testing::Values(LimitsCase{"both_bounds_the_maximum_not_reached", "min=0 max=500 maxReachable=FALSE step=0.5",
                                 "0 \u2264 value < 500, step 0.5"},
                      LimitsCase{"minimum_only_not_reached", "min=2 minReachable=FALSE", "2 < value"},
                      LimitsCase{"no_bound", "step=1", "any value, step 1"},
                      LimitsCase{"malformed_text_is_shown_as_it_is", "min=0 junk", "min=0 junk"}),
    [](const ::testing::TestParamInfo<LimitsCase>& i_info) { return std::string(i_info.param.name); });

}  // namespace
