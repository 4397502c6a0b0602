/*
 * Checks how a control turns a style file into a tree of parts, and what becomes of the parts
 * afterwards. Choosing a style builds at once, unless a custom style already rules; a rebuild
 * drops the old parts, which are cut from the owner but live until ZORDelayedDestruction::Flush.
 * Tests look parts up by name and act on them through ZORDialogUser. The owner's handlers write to
 * the global g_panelSpy, problems go to checks, and the result tells a full build (S_OK) from one
 * with faults (S_FALSE) or none (E_FAIL).
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORCommandTreeText.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORTestPanel.h"
#include "ZORVidEditor.h"
#include "ZORVidLabel.h"
#include "ZORVidPushButton.h"

namespace {

std::string Tree(const ZORCommand* i_command) { return ZORCommandTreeText(i_command); }

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_panelSpy.clear(); }
  void TearDown() override {
    // Releasing the panel first leaves its parts to the flush on the next line.
    panel = nullptr;
    ZORDelayedDestruction::Flush();
  }
  // Looks the button up anew on each call, so after a rebuild it gives the new one.
  ZORVidPushButton* OkButton() const {
    return ZORSysDynamicCast<ZORVidPushButton>(panel->TryRetrieveSypNamedObject("OkButton"));
  }
  ZORTestResourcePath resources;
  ZORCheckLogCapture checks;
  ZORVar<ZORTestPanel> panel = ZORNew<ZORTestPanel>(nullptr, "panel");
};

TEST_F(TemplateTest, build_creates_the_named_parts_then_tells_the_owner) {
  EXPECT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default"), S_OK);
  EXPECT_EQ(checks.Reported(), "");
  // OkButton is nested in Buttons, yet the panel finds it by name directly.
  EXPECT_EQ(Tree(panel.get()), "panel[CaptionLabel FilterField Buttons[OkButton] AllBox ModelView]");
  // TemplateDataUpdated ran once, after the parts existed.
  EXPECT_EQ(panel->templateUpdates, 1);
  EXPECT_EQ(g_panelSpy, "TemplateDataUpdated(OkButton);");
  ASSERT_NE(OkButton(), nullptr);
  EXPECT_EQ(OkButton()->GetTitle(), ZORUnicodeString("OK"));
  auto* label = ZORSysDynamicCast<ZORVidLabel>(panel->TryRetrieveSypNamedObject("CaptionLabel"));
  ASSERT_NE(label, nullptr);
  // The style file is XML, where a plain ampersand is not allowed in text; the tooltip must arrive
  // with it decoded.
  EXPECT_EQ(label->GetTooltip(), ZORUnicodeString("Größe & Länge"));
  EXPECT_EQ(panel->TryRetrieveSypNamedObject("Missing"), nullptr);
}

TEST_F(TemplateTest, bound_handler_is_called_when_the_user_acts_on_the_part) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default");
  // Drops the TemplateDataUpdated entry that the build has written.
  g_panelSpy.clear();
  ASSERT_TRUE(ZORDialogUser::Press(*OkButton()));
  auto* field = ZORSysDynamicCast<ZORVidEditor>(panel->TryRetrieveSypNamedObject("FilterField"));
  ASSERT_NE(field, nullptr);
  ZORDialogUser::PressReturn(*field);
  ZORDialogUser::PressEscape(*field);  // not connected
  EXPECT_EQ(g_panelSpy, "OnOkPressed(OkButton);OnReturn;");
}

TEST_F(TemplateTest, template_name_chooses_among_the_templates_of_the_style) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default", "Compact");
  EXPECT_EQ(Tree(panel.get()), "panel[OkButton]");
  panel->SetTemplateName("Default");
  EXPECT_EQ(Tree(panel.get()), "panel[CaptionLabel FilterField Buttons[OkButton] AllBox ModelView]");
  // One build for "Compact" and one for "Default"; changing the name alone is enough to rebuild.
  EXPECT_EQ(panel->templateUpdates, 2);
  panel->SetTemplateName("Default");  // unchanged: no new build
  EXPECT_EQ(panel->templateUpdates, 2);
}

TEST_F(TemplateTest, second_build_renews_the_parts_and_releases_the_old_ones) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default", "Compact");
  // A weak reference, so that the test itself does not keep the old button alive.
  ZORWeakRef<ZORVidPushButton> old = OkButton();
  ASSERT_TRUE(old.IsAlive());
  EXPECT_EQ(panel->BuildTemplate(), S_OK);
  ASSERT_NE(OkButton(), nullptr);
  // The old button is still alive here, so the new one cannot have been given its address and the
  // comparison means something.
  EXPECT_NE(OkButton(), old.Get());
  // The panel keeps its own reference to the button, which each build has to renew.
  EXPECT_EQ(panel->okButton.Get(), OkButton());
  EXPECT_EQ(Tree(panel.get()), "panel[OkButton]");
  // The old part is out of the tree and no longer calls the owner; it goes
  // at the next flush.
  ASSERT_TRUE(old.IsAlive());
  EXPECT_EQ(old.Get()->GetFather(), nullptr);
  g_panelSpy.clear();
  ZORDialogUser::Press(*old.Get());
  EXPECT_EQ(g_panelSpy, "");
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(old.IsAlive());
}

TEST_F(TemplateTest, destroyed_owner_lets_its_parts_go_at_the_flush) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default");
  ZORWeakRef<ZORVidPushButton> button = OkButton();
  ZORWeakRef<ZORVidEditor> field = ZORSysDynamicCast<ZORVidEditor>(panel->TryRetrieveSypNamedObject("FilterField"));
  panel = nullptr;
  // Until the flush the parts live on, cut from the owner that is gone.
  ASSERT_TRUE(field.IsAlive());
  g_panelSpy.clear();
  // The field is bound to the owner's filter and the button to its handler; a connection left in
  // place would call into a destroyed panel. The parts themselves still accept the input.
  EXPECT_TRUE(ZORDialogUser::Type(*field.Get(), "after the owner"));
  EXPECT_TRUE(ZORDialogUser::Press(*button.Get()));
  EXPECT_EQ(g_panelSpy, "");
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(button.IsAlive());
  EXPECT_FALSE(field.IsAlive());
}

TEST_F(TemplateTest, undeclared_handler_is_refused_and_reported) {
  EXPECT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "Faulty"), S_FALSE);
  EXPECT_NE(checks.Reported().find("ZORTestPanel declares no handler \"OnUndeclared\""), std::string::npos)
      << checks.Reported();
  g_panelSpy.clear();
  ASSERT_NE(OkButton(), nullptr);
  // The part is built without the connection: pressing it works but reaches no handler.
  EXPECT_TRUE(ZORDialogUser::Press(*OkButton()));
  EXPECT_EQ(g_panelSpy, "");
}

TEST_F(TemplateTest, faulty_entries_are_reported_and_left_out_the_rest_is_built) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Faulty");
  // The unknown class takes its nested part with it; the second "Survivor"
  // is built but keeps no name.
  EXPECT_EQ(Tree(panel.get()), "panel[OkButton Survivor Survivor]");
  EXPECT_EQ(panel->TryRetrieveSypNamedObject("GhostChild"), nullptr);
  const std::string reported = checks.Reported();
  // The handler takes another argument type than the event passes, so the connection is refused
  // when the template is built rather than failing at the call.
  const char* const wrongArguments =
      "the handler \"OnCaptionChanged\" takes ZORSYPPropertiesChangedEventArgs, the event \"Activated\" gives "
      "ZORSYPEventArgs";
  for (const char* expected : {"declares no handler \"OnUndeclared\"", wrongArguments, "no class \"NoSuchClass\"",
                               "has no property \"NoSuchProperty\"", "has no event \"NoSuchEvent\"",
                               "the owner has no property \"NoSuchOwnerProperty\"", "\"Sideways\"",
                               "unknown element <Colour>", "the name \"Survivor\" is taken"})
    EXPECT_NE(reported.find(expected), std::string::npos) << expected << " not in " << reported;
  // Each report names the style file and the line of the entry.
  EXPECT_NE(reported.find("ZORTestPanel.sypstyle:38: "), std::string::npos) << reported;
  // Faults do not stop the owner from being told: the update runs once, as after a clean build.
  EXPECT_EQ(panel->templateUpdates, 1);
}

struct MissingTemplateCase {
  const char* name;
  const char* file;
  const char* style;
  // Empty keeps the name chosen before. That is why missing_style, which gives none, is reported
  // for "Compact", the name set by the earlier build.
  const char* templateName;
  const char* report;
};
void PrintTo(const MissingTemplateCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// TemplateTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MissingTemplateTest : public TemplateTest, public ::testing::WithParamInterface<MissingTemplateCase> {};

TEST_P(MissingTemplateTest, leaves_the_component_without_parts_and_reports) {
  // Given parts of an earlier build, a build that finds nothing drops them.
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default", "Compact");
  checks.Expect("");
  EXPECT_EQ(panel->SetCustomStyle(GetParam().file, GetParam().style, GetParam().templateName), E_FAIL);
  EXPECT_EQ(panel->GetChildCount(), 0);
  EXPECT_EQ(OkButton(), nullptr);
  // One update for the good build and one for the failed build, so the owner also learns that its
  // parts are gone.
  EXPECT_EQ(panel->templateUpdates, 2);
  EXPECT_NE(checks.Reported().find(GetParam().report), std::string::npos) << checks.Reported();
}

INSTANTIATE_TEST_SUITE_P(
    Templates, MissingTemplateTest,
    ::testing::Values(
        MissingTemplateCase{"missing_file", "NoSuchFile.sypstyle", "Default", "", "is not on the resource path"},
        MissingTemplateCase{"missing_style", "ZORTestPanel.sypstyle", "NoSuchStyle", "", "no template \"Compact\""},
        MissingTemplateCase{"missing_template", "ZORTestPanel.sypstyle", "Default", "Wide", "no template \"Wide\""},
        MissingTemplateCase{"malformed_xml", "BadXml.sypstyle", "Default", "", "cannot be read as XML"},
        MissingTemplateCase{"wrong_root_element", "WrongRoot.sypstyle", "Default", "", "is not <SypStyleFile>"},
        MissingTemplateCase{"file_outside_the_folders", "../Widgets.cmake", "Default", "", "not on the resource path"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(TemplateTest, building_without_any_style_is_reported) {
  EXPECT_EQ(panel->BuildTemplate(), E_FAIL);
  EXPECT_NE(checks.Reported().find("has no style file"), std::string::npos);
}

TEST_F(TemplateTest, shared_style_file_picks_the_style_of_the_class) {
  // Only the file is named here; the style in it is picked by the class of the control.
  panel->SetStyleSheetName("ZORTestSheet.sypstyle");
  EXPECT_EQ(Tree(panel.get()), "panel[OkButton]");
  g_panelSpy.clear();
  ZORDialogUser::Press(*OkButton());
  EXPECT_EQ(g_panelSpy, "OnOkPressed(OkButton);");
}

TEST_F(TemplateTest, shared_style_file_falls_back_to_the_nearest_base_style) {
  auto derived = ZORNew<ZORTestDerivedPanel>(nullptr, "derived");
  derived->SetStyleSheetName("ZORTestSheet.sypstyle");
  // The derived panel gets the same parts as ZORTestPanel, whose style is nearer than the one for
  // ZORVidCtl. The plain control gets ControlLabel, so the sheet holds both.
  EXPECT_EQ(Tree(derived.get()), "derived[OkButton]");
  auto control = ZORNew<ZORVidCtl>(nullptr, "control");
  control->SetStyleSheetName("ZORTestSheet.sypstyle");
  EXPECT_EQ(Tree(control.get()), "control[ControlLabel]");
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(TemplateTest, custom_style_wins_over_the_shared_style_file) {
  panel->SetCustomStyle("ZORTestPanel.sypstyle", "Default", "Compact");
  const int builds = panel->templateUpdates;
  panel->SetStyleSheetName("ZORTestSheet.sypstyle");
  // The sheet name is stored but causes no build while the custom style is in force.
  EXPECT_EQ(panel->templateUpdates, builds);
  EXPECT_EQ(panel->GetStyleSheetName(), "ZORTestSheet.sypstyle");
}

// Initial values given as text, converted by each property's declared type.
TEST_F(TemplateTest, initial_values_are_converted_by_the_declared_type) {
  EXPECT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "Values"), S_OK) << checks.Reported();
  auto* gauge = ZORSysDynamicCast<ZORTestGauge>(panel->TryRetrieveSypNamedObject("Gauge"));
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->level, -42);
  EXPECT_DOUBLE_EQ(gauge->ratio, 0.25);
  // 255 is the top of the unsigned char range; BadValues tries 256, one above.
  EXPECT_EQ(gauge->grade, 255);
  EXPECT_EQ(gauge->armed, 1);
  EXPECT_TRUE(gauge->exact);
  EXPECT_EQ(gauge->code, "K-7");
  EXPECT_EQ(gauge->caption, ZORUnicodeString("Ωhm"));
  EXPECT_EQ(gauge->GetVisibleFlag(), 0);
}

TEST_F(TemplateTest, values_that_do_not_convert_change_nothing_and_are_reported) {
  EXPECT_EQ(panel->SetCustomStyle("ZORTestPanel.sypstyle", "BadValues"), S_FALSE);
  auto* gauge = ZORSysDynamicCast<ZORTestGauge>(panel->TryRetrieveSypNamedObject("Gauge"));
  ASSERT_NE(gauge, nullptr);
  // "4x" is refused as a whole, not read as 4 up to the letter.
  EXPECT_EQ(gauge->level, 0);
  EXPECT_EQ(gauge->ratio, 0.0);
  // 256 cut down to an unsigned char would also be 0, so it is the report below that proves the
  // refusal.
  EXPECT_EQ(gauge->grade, 0);
  EXPECT_EQ(gauge->armed, 0);
  const std::string reported = checks.Reported();
  for (const char* expected : {"\"4x\" is no int value", "\"\" is no double value", "\"256\" is no unsigned char value",
                               "\"maybe\" is no bool value", "type \"ZORBaseUnknown\" cannot be given as text"})
    EXPECT_NE(reported.find(expected), std::string::npos) << expected << " not in " << reported;
}

}  // namespace
