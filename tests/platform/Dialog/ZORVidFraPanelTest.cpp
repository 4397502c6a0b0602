/*
 * Checks a framed panel: the values it keeps, how it closes, how it is found by title, and the one
 * widget it takes as content. User actions go through ZORDialogUser, which refuses what a user
 * could not do, such as closing a window that has no close button. The life cycle decides what
 * closing means: with 2 the window hides and can be shown again, with 1 it is destroyed, though
 * not before the delayed destructions are flushed.
 */
#include <gtest/gtest.h>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogInspector.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidFraPanel.h"
#include "ZORVidPanelTestSpy.h"
#include "ZORVidPushButton.h"
#include "ZORWeakRef.h"

// Implemented once, here, for the tab tests as well, which use the same spy class without this
// macro.
ZOR_IMPLEMENT_CLASS(ZORVidPanelTestSpy, ZORBaseUnknown, "ZORNull")

namespace {

class FraWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Just Closed is subscribed, so property changes do not show up in the log.
    panel->AddHandler(ZORVidFraWindow::Closed(), ZORSYPEventHandler::Create(spy.get(), &ZORVidPanelTestSpy::OnEvent));
  }
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  ZORCheckLogCapture checks;
  ZORVar<ZORVidPanelTestSpy> spy = ZORNew<ZORVidPanelTestSpy>();
  // The last two arguments are the kind and the options, read back below as 2 and 0. There is no
  // father, so the fixture's handle keeps the panel alive.
  ZORVidFraPanel_var panel = ZORNew<ZORVidFraPanel>(nullptr, "Panel", 2, 0);
};

TEST_F(FraWindowTest, a_panel_keeps_its_title_flags_kind_and_options) {
  EXPECT_EQ(panel->GetLifeCycle(), 1);
  EXPECT_EQ(panel->GetCloseButtonFlag(), 0);
  panel->SetTitle("Settings");
  panel->SetCloseButtonFlag(1);
  panel->SetResizableFlag(1);
  EXPECT_EQ(panel->SetLifeCycle(2), S_OK);
  // A refused life cycle leaves the earlier one in place: after 3 and 0 it is still 2. The refusal
  // is told by the return value alone, with no check reported.
  EXPECT_EQ(panel->SetLifeCycle(3), E_INVALIDARG);
  EXPECT_EQ(panel->SetLifeCycle(0), E_INVALIDARG);
  EXPECT_EQ(panel->GetLifeCycle(), 2);
  EXPECT_EQ(panel->GetTitle(), ZORUnicodeString("Settings"));
  EXPECT_EQ(panel->GetResizableFlag(), 1);
  EXPECT_EQ(panel->GetKind(), 2);
  EXPECT_EQ(panel->GetOptions(), 0);
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(FraWindowTest, a_kept_window_closed_by_the_user_hides_tells_closed_and_can_show_again) {
  panel->SetCloseButtonFlag(1);
  panel->SetLifeCycle(2);
  ASSERT_TRUE(ZORDialogUser::CloseByUser(*panel));
  EXPECT_EQ(panel->GetVisibleFlag(), 0);
  EXPECT_EQ(spy->heard, "Closed;");
  EXPECT_EQ(spy->lastSender, panel.get());
  EXPECT_FALSE(panel->IsDestructionRequested());
  EXPECT_FALSE(ZORDialogUser::CloseByUser(*panel));  // a hidden window has no close button to click
  // Showing the window again brings back the close button, and a second close sends a second
  // Closed.
  panel->SetVisibleFlag(1);
  EXPECT_TRUE(ZORDialogUser::CloseByUser(*panel));
  EXPECT_EQ(spy->heard, "Closed;Closed;");
}

TEST_F(FraWindowTest, a_window_of_life_cycle_one_closed_by_the_user_is_destroyed) {
  panel->SetCloseButtonFlag(1);
  // The father holds a reference as well. After the test drops its own, the window is still alive
  // until the flush, which shows that closing merely asks for the destruction. The flush also
  // takes the window out of its father's children.
  auto father = ZORNew<ZORCommand>();
  panel->SetFather(father.get());
  ZORWeakRef<ZORVidFraPanel> watch(panel.get());
  ASSERT_TRUE(ZORDialogUser::CloseByUser(*panel));
  panel = nullptr;
  EXPECT_TRUE(watch.IsAlive());
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(watch.IsAlive());
  EXPECT_EQ(father->GetChildCount(), 0);
}

TEST_F(FraWindowTest, without_a_close_button_the_user_cannot_close_it) {
  // The close button is off by default, so the attempt changes nothing and sends no Closed.
  EXPECT_FALSE(ZORDialogUser::CloseByUser(*panel));
  EXPECT_EQ(panel->GetVisibleFlag(), 1);
  EXPECT_EQ(spy->heard, "");
}

TEST_F(FraWindowTest, the_user_finds_a_shown_window_by_its_title) {
  panel->SetTitle("Visualisation Settings");
  EXPECT_EQ(ZORDialogUser::FindShownWindow("Visualisation Settings"), panel.get());
  const auto shown = ZORDialogInspector::GetLiveWindows();
  EXPECT_NE(std::find(shown.begin(), shown.end(), panel.get()), shown.end());
  panel->SetVisibleFlag(0);
  EXPECT_EQ(ZORDialogUser::FindShownWindow("Visualisation Settings"), nullptr);
  // Kept just to compare addresses. The window is gone once the handle is released, so this
  // pointer must not be followed.
  ZORVidFraWindow* gone = panel.get();
  panel = nullptr;
  const auto live = ZORDialogInspector::GetLiveWindows();
  EXPECT_EQ(std::find(live.begin(), live.end(), gone), live.end());
}

TEST_F(FraWindowTest, the_applicative_widget_moves_into_the_panel_and_is_reachable_as_the_panel_is) {
  auto button = ZORNew<ZORVidPushButton>(nullptr, "Elsewhere");
  ASSERT_EQ(panel->SetApplicativeWidget(button.get()), S_OK);
  EXPECT_EQ(panel->GetApplicativeWidget(), button.get());
  EXPECT_EQ(button->GetFather(), panel.get());
  EXPECT_TRUE(ZORDialogUser::Press(*button));
  // The button's own flags stay as they were; hiding the panel it moved into is enough to put it
  // out of reach.
  panel->SetVisibleFlag(0);
  EXPECT_FALSE(ZORDialogUser::Press(*button));
  ZORISYPIntrospectable_var introspectable(panel.get());
  EXPECT_EQ(introspectable->GetProperty("ApplicativeWidget").get(), button.get());
  EXPECT_EQ(panel->SetApplicativeWidget(nullptr), S_OK);
  EXPECT_EQ(panel->GetApplicativeWidget(), nullptr);
}

TEST_F(FraWindowTest, a_father_of_the_panel_cannot_become_its_content) {
  auto father = ZORNew<ZORVidWidget>();
  panel->SetFather(father.get());
  // The widget is already above the panel, so taking it as content would close a loop in the tree.
  // The call fails and leaves both the father and the empty content as they were.
  EXPECT_EQ(panel->SetApplicativeWidget(father.get()), E_INVALIDARG);
  EXPECT_EQ(panel->GetApplicativeWidget(), nullptr);
  EXPECT_EQ(panel->GetFather(), father.get());
  EXPECT_NE(checks.Reported(), "");  // the command tree refused the cycle
}
}  // namespace
