/*
 * Checks that bound properties of an owner panel and its template's parts follow each other.
 * Building a style creates the parts and copies the owner's values into them; after that an
 * announced change carries the value across, one way to the part or two ways. The panel writes
 * what happens to it into the global g_panelSpy, which must be cleared before a step whose exact
 * text is compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORTestPanel.h"
#include "ZORVidCheckBox.h"
#include "ZORVidEditor.h"
#include "ZORVidLabel.h"

namespace {

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_panelSpy.clear();
    // Set before the build, so that a test can tell the copy made at build from later
    // announcements.
    panel->SetCaption("Before build");
    ASSERT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default"), S_OK) << checks.Reported();
    g_panelSpy.clear();
  }
  void TearDown() override {
    // The parts outlive the panel until the flush, so the panel has to go first.
    panel = nullptr;
    ZORDelayedDestruction::Flush();
  }
  template <class T>
  T* Part(const char* i_name) const {
    return ZORSysDynamicCast<T>(panel->TryRetrieveSypNamedObject(i_name));
  }
  ZORTestResourcePath resources;
  ZORCheckLogCapture checks;
  ZORVar<ZORTestPanel> panel = ZORNew<ZORTestPanel>(nullptr, "panel");
};

TEST_F(BindingTest, one_way_copies_the_owner_at_build_and_at_each_announcement) {
  auto* label = Part<ZORVidLabel>("CaptionLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), ZORUnicodeString("Before build"));
  panel->SetCaption("After build");
  EXPECT_EQ(label->GetText(), ZORUnicodeString("After build"));
  // One way: the part's own change does not reach the owner.
  label->SetText("Edited on the part");
  EXPECT_EQ(panel->GetCaption(), ZORUnicodeString("After build"));
}

TEST_F(BindingTest, one_way_object_property_is_read_from_the_owner_at_build) {
  auto* view = Part<ZORTestGauge>("ModelView");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetModel(), nullptr);
  EXPECT_EQ(view->GetModel(), panel->GetSourceModel());
}

TEST_F(BindingTest, two_way_typed_text_reaches_the_owner_before_the_handler_runs) {
  auto* field = Part<ZORVidEditor>("FilterField");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(ZORDialogUser::Type(*field, "cab"));
  EXPECT_EQ(panel->GetFilter(), ZORUnicodeString("cab"));
  // Typing three letters sets the owner once, not once a letter, and the handler that follows
  // already sees "cab".
  EXPECT_EQ(g_panelSpy, "Filter=cab;OnFilterChanged(cab);");
}

TEST_F(BindingTest, two_way_owner_change_reaches_the_part_without_echo) {
  auto* field = Part<ZORVidEditor>("FilterField");
  ASSERT_NE(field, nullptr);
  panel->SetFilter("wire");
  EXPECT_EQ(field->GetText(), ZORUnicodeString("wire"));
  // Set once, and no user event: the owner's handler is not called.
  EXPECT_EQ(g_panelSpy, "Filter=wire;");
}

TEST_F(BindingTest, two_way_check_box_follows_and_drives_the_owner) {
  auto* box = Part<ZORVidCheckBox>("AllBox");
  ASSERT_NE(box, nullptr);
  ZORDialogUser::Click(*box);
  EXPECT_EQ(panel->GetAllChecked(), 1);
  panel->SetAllChecked(0);
  EXPECT_EQ(box->GetCheckState(), 0);
  // Set from code, not by a user, yet the value still goes to the owner: the binding follows the
  // property, not the click.
  ZORISYPIntrospectable_var(box)->SetProperty("CheckState", ZORBoxingOfint::Box(1));
  EXPECT_EQ(panel->GetAllChecked(), 1);
}

TEST_F(BindingTest, bindings_of_a_released_template_are_off) {
  ZORWeakRef<ZORVidLabel> oldLabel = Part<ZORVidLabel>("CaptionLabel");
  // The second build replaces the label, but the old one lives on until the flush. Were its
  // binding still in place, it would take the new caption below.
  panel->BuildTemplate();
  panel->SetCaption("Only for the new parts");
  ASSERT_TRUE(oldLabel.IsAlive());  // until the flush
  EXPECT_EQ(oldLabel.Get()->GetText(), ZORUnicodeString("Before build"));
  EXPECT_EQ(Part<ZORVidLabel>("CaptionLabel")->GetText(), ZORUnicodeString("Only for the new parts"));
}

TEST_F(BindingTest, two_way_part_takes_back_the_value_that_the_owner_kept) {
  ASSERT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "Clamped"), S_OK) << checks.Reported();
  auto* gauge = Part<ZORTestGauge>("Gauge");
  ASSERT_NE(gauge, nullptr);
  ZORISYPIntrospectable_var(gauge)->SetProperty("Level", ZORBoxingOfint::Box(42));
  // The owner keeps only 10 of the 42, and that value is written back to the part, so both sides
  // end up equal.
  EXPECT_EQ(panel->GetLevel(), 10);
  EXPECT_EQ(gauge->level, 10);
  // Both directions still hold afterwards.
  panel->SetLevel(3);
  EXPECT_EQ(gauge->level, 3);
  EXPECT_EQ(gauge->caption, ZORUnicodeString("Before build"));
  gauge->SetCaption("From the part");
  EXPECT_EQ(panel->GetCaption(), ZORUnicodeString("From the part"));
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(BindingTest, bindings_that_cannot_hold_are_reported) {
  checks.Expect("");
  // S_FALSE says that the template was built but with something to report.
  EXPECT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "BadBindings"), S_FALSE);
  const std::string reported = checks.Reported();
  EXPECT_NE(reported.find("\"Level\" refused the value of \"Caption\""), std::string::npos) << reported;
  EXPECT_NE(reported.find("\"SourceModel\" is read-only: bound one way"), std::string::npos) << reported;
  EXPECT_NE(reported.find("the part's property \"SourceModel\" is read-only"), std::string::npos) << reported;
  // The one-way half still holds.
  auto* gauge = Part<ZORTestGauge>("Gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetModel(), panel->GetSourceModel());
  // The refused caption leaves the level at 0.
  EXPECT_EQ(gauge->level, 0);
}

}  // namespace
