/*
 * Drives the settings dialog of a visualisation bar, from the toolbar action through the
 * controller to the application's pages and back to the bar's emitter. The fixture creates the
 * toolbar, attaches the controller, which builds the dialog hidden, and then connects one spy to
 * the emitter and one to the dialog's content. Pages become tabs. OK and Apply apply them and emit
 * one settings event, while Cancel and the close button cancel them without one. Page calls are
 * written to the shared g_visuPageJournal, and the tests compare it and the spies' texts, so the
 * order of calls counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivEleVisuSettingsController.h"
#include "ZORKivElecVisuSettingsPanelContent.h"
#include "ZORKivVisualisationBar.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitUser.h"
#include "ZORVidCtlTab.h"
#include "ZORVidCtlTabPage.h"
#include "ZORVidFraPanel.h"
#include "ZORVidPushButton.h"
#include "ZORVisuTestSupport.h"
#include "ZORWeakRef.h"

namespace {
using Content = ZORKivElecVisuSettingsPanelContent;

// Hears the content's own events and property changes.
class ContentSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ContentSpy)
 public:
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    heard += std::string(i_args->GetEvent()->GetName().CastToCharPtr()) + ";";
  }
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    // Property names go into the same string as the event names, so a test can see whether a
    // property changed before or after an event was raised.
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(ContentSpy, ZORBaseUnknown, "ZORNull")

class VisuSettingsTest : public ZORVisuTest {
 protected:
  // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
  // constructor. AttachBar has to run before the loop below, as it builds the dialog that Dialog()
  // looks up.
  VisuSettingsTest() {
    EXPECT_EQ(bar->CreateToolbar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
    EXPECT_EQ(controller->AttachBar(bar.get()), S_OK);
    const auto emitter = ZORElecVisuEventEmitter_var::Adopt(bar->GetEventEmitter());
    spy->ListenTo(emitter.get());
    // One spy method serves these four events because it writes down the name of the event it
    // receives. They are raised by the content itself and are separate from the bar's emitter,
    // which the other spy hears.
    for (ZORSYPEvent* event : {Content::AllocationOKClicked(), Content::AllocationCancelClicked(),
                               Content::AllocationApplyClicked(), Content::PageSwitch()})
      if (ZORVidWidget* content = Dialog()->GetApplicativeWidget())
        content->AddHandler(event, ZORSYPEventHandler::Create(contentSpy.get(), &ContentSpy::OnEvent));
  }
  ZORVidFraPanel* Dialog() const {
    // The lookup goes by the child's name, which is spelled "Elec", whereas the class name checked
    // in the first test is spelled "Ele". The two are not interchangeable.
    return ZORSysDynamicCast<ZORVidFraPanel>(controller->FindChild("ZORKivElecVisuSettingsDialog"));
  }
  Content* TheContent() const { return ZORSysDynamicCast<Content>(Dialog()->GetApplicativeWidget()); }
  ZORVidCtlTab* Tabs() const {
    return ZORSysDynamicCast<ZORVidCtlTab>(TheContent()->TryRetrieveSypNamedObject("ElecVisuTabs"));
  }
  // False means either that no push button of this name was found or that the user could not press
  // it. The OK test relies on the second case once the dialog is hidden.
  bool Press(const char* i_button) const {
    auto* button = ZORSysDynamicCast<ZORVidPushButton>(TheContent()->TryRetrieveSypNamedObject(i_button));
    return button && ZORDialogUser::Press(*button);
  }
  // Two pages of the application, the dialog open.
  void TwoPagesShown() {
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
    ASSERT_EQ(controller->AddSettingsPage(ratio, "Filling ratio", "ratio"), S_OK);
    // Launching the action also reaches the spy on the bar's emitter, so tests that compare its
    // text clear it after this helper.
    ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*LastToolbar(), "ElecVisuSettings"));
    ASSERT_EQ(Dialog()->GetVisibleFlag(), 1);
  }

  // These members exist before the constructor body uses them, and as destruction runs in reverse
  // order, the controller goes before the bar it is attached to.
  ZORVar<ZORKivVisualisationBar> bar = ZORNew<ZORKivVisualisationBar>();
  ZORVar<ZORKivEleVisuSettingsController> controller = ZORNew<ZORKivEleVisuSettingsController>();
  ZORVar<ZORVisuEventSpy> spy = ZORNew<ZORVisuEventSpy>();
  ZORVar<ContentSpy> contentSpy = ZORNew<ContentSpy>();
  ZORIKivVisualisationBarSettings_var wires = ZORMakeTestVisuPage("Wires");
  ZORIKivVisualisationBarSettings_var ratio = ZORMakeTestVisuPage("Ratio");
};

TEST_F(VisuSettingsTest, the_dialog_is_built_hidden_resizable_with_its_title_close_button_and_content) {
  ZORVidFraPanel* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->IsA(), "ZORKivEleVisuSettingsDialog");
  EXPECT_EQ(dialog->GetVisibleFlag(), 0);
  EXPECT_EQ(dialog->GetTitle(), ZORUnicodeString("Visualisation Settings"));
  EXPECT_EQ(dialog->GetCloseButtonFlag(), 1);
  EXPECT_EQ(dialog->GetResizableFlag(), 1);
  EXPECT_EQ(dialog->GetLifeCycle(), 2);
  EXPECT_EQ(dialog->GetKind(), 2);
  EXPECT_EQ(dialog->GetOptions(), 0);
  Content* content = TheContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetName(), ZORString("ZORKivElecVisuSettingsPanelContent"));
  EXPECT_EQ(content->GetFather(), dialog);
  // An index of -1 means that no page is selected, which is the state before the user or a caller
  // selects one.
  EXPECT_EQ(content->GetSelectedPageIndex(), -1);
  EXPECT_NE(Tabs(), nullptr);
  EXPECT_EQ(content->GetResourceFilename(0), ZORString("ZORKivElecVisuSettingsPanelContent"));
  EXPECT_EQ(content->GetResourceFilename(1), ZORString("ZORVidCtl"));
  EXPECT_EQ(_checks.Reported(), "");
  // The content's surface is registered at load, under its builder's name.
  EXPECT_NE(ZORSYPMetaClassBuilder::Find("ZORKivElecVisuSettingsPanelContentSYPMetaClassBuilder"), nullptr);
  EXPECT_STREQ(controller->IsA(), "ZORKivEleVisuSettingsController");
  EXPECT_TRUE(controller->IsAKindOf("ZORVidCtl"));
}

TEST_F(VisuSettingsTest, a_second_dialog_is_refused_and_nothing_changes) {
  ZORVidFraPanel* dialog = Dialog();
  // Even the same bar is refused a second time. A child count of 1 and an unchanged pointer show
  // that no further dialog was added or swapped in.
  EXPECT_EQ(controller->AttachBar(bar.get()), E_FAIL);
  EXPECT_EQ(controller->GetChildCount(), 1);
  EXPECT_EQ(Dialog(), dialog);
}

TEST_F(VisuSettingsTest, pages_become_tabs_named_after_their_ids_and_take_their_catalogue_texts) {
  ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  ASSERT_EQ(controller->AddSettingsPage(ratio, "Filling ratio", "ratio"), S_OK);
  ZORVidCtlTab* tabs = Tabs();
  ASSERT_EQ(tabs->GetNbPage(), 2);
  EXPECT_EQ(tabs->GetPageId(1), ZORUnicodeString("ratio"));
  EXPECT_EQ(tabs->GetPageText(1), ZORUnicodeString("Filling ratio"));
  // The tab holds a wrapper and not the application's page itself. The wrapper is named after the
  // id plus "TabPage", so "wires" gives "wiresTabPage"; its father is the dialog, and the
  // application's page is its content.
  auto* page = ZORSysDynamicCast<ZORVidCtlTabPage>(tabs->GetWidget(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetName(), ZORString("wiresTabPage"));
  EXPECT_EQ(page->GetFather(), Dialog());
  EXPECT_EQ(page->GetContent(), wires->GetImpl());
  // The caption is the page's own text and comes from the catalogue, unlike the tab text "Wires",
  // which the caller passed in.
  EXPECT_EQ(static_cast<ZORTestVisuSettingsPage*>(wires->GetImpl())->GetCaption(), ZORUnicodeString("Wire settings"));
  EXPECT_EQ(TheContent()->GetSelectedPageIndex(), -1);  // a new page is not selected
  EXPECT_EQ(tabs->GetTextDisplayMode(), 0);
  EXPECT_EQ(_checks.Reported(), "");
}

struct RefusedCase {
  const char* name;
  const char* text;
  const char* id;
  // The expected text of the check log, where an empty string means that the refusal shows in the
  // return value only.
  const char* reported;
};
void PrintTo(const RefusedCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// VisuSettingsTest is already a GoogleTest fixture, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RefusedPageTest : public VisuSettingsTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused page is reported as a failure, leaves no tab page behind, goes
// back to where it was, and still gets its texts.
TEST_P(RefusedPageTest, a_refused_page_fails_and_leaves_nothing_behind) {
  ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  auto holder = ZORNew<ZORVidCtl>(nullptr, "ApplicationPanel");
  // The page starts under a father of its own, so the test can see that a refusal returns it there
  // instead of leaving it without one.
  const auto page = ZORMakeTestVisuPage("Second", holder.get());
  EXPECT_EQ(controller->AddSettingsPage(page, GetParam().text, GetParam().id), E_FAIL);
  // The discarded tab page is destroyed late, so the children can be counted only after the flush.
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(Tabs()->GetNbPage(), 1);
  EXPECT_EQ(Dialog()->GetChildCount(), 2);  // the content and the one page
  EXPECT_EQ(static_cast<ZORCommand*>(page->GetImpl())->GetFather(), holder.get());
  EXPECT_EQ(static_cast<ZORTestVisuSettingsPage*>(page->GetImpl())->GetCaption(), ZORUnicodeString("Wire settings"));
  EXPECT_EQ(_checks.Reported(), GetParam().reported);
}

// The test body adds a tab with the id "wires" first, which is what makes the third case a
// collision. Its text "Second" is new, so the id alone decides.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPageTest,
                         ::testing::Values(RefusedCase{"empty_text", "", "second", ""},
                                           RefusedCase{"empty_id", "Second", "", ""},
                                           RefusedCase{"id_taken_by_another_tab", "Second", "wires", ""}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(VisuSettingsTest, a_page_that_is_no_control_or_shows_already_or_is_null_is_refused) {
  // The adapter implements the settings interface but is not a control, so it cannot become the
  // content of a tab, and the check reports "pageContent".
  const auto notAControl = ZORNew<ZORAKivVisualisationBarSettings>();
  EXPECT_EQ(controller->AddSettingsPage(notAControl.get(), "Other", "other"), E_FAIL);
  EXPECT_EQ(_checks.Reported(), "pageContent");
  ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  // A new text and id do not help, because this page already sits in a tab. It must stay under its
  // first tab page, as the last expectation confirms.
  EXPECT_EQ(controller->AddSettingsPage(wires, "Wires again", "again"), E_FAIL);
  EXPECT_EQ(controller->AddSettingsPage(nullptr, "Nothing", "nothing"), E_FAIL);
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(Tabs()->GetNbPage(), 1);
  EXPECT_EQ(static_cast<ZORCommand*>(wires->GetImpl())->GetFather(), Tabs()->GetWidget(0));
}

TEST_F(VisuSettingsTest, only_launching_the_settings_action_opens_the_dialog) {
  const auto emitter = ZORElecVisuEventEmitter_var::Adopt(bar->GetEventEmitter());
  // Sends an event and an id in free combination, so each half of the condition can be tested
  // alone. The dialog opens only for ActionLaunched together with "ElecVisuSettings"; the three
  // calls below each miss one half.
  const auto send = [&](ZORSYPEvent* i_event, const char* i_id) {
    emitter->Dispatch(ZORVar<ZORElecVisuSYPEventArgs>::Adopt(new ZORElecVisuSYPEventArgs(i_event, i_id)).get());
  };
  send(ZORElecVisuEventEmitter::ActionLaunched(), "ShowWireFilter");
  send(ZORElecVisuEventEmitter::ActionChecked(), "ElecVisuSettings");
  send(ZORElecVisuEventEmitter::ActionSettingsChanged(), "ElecVisuSettings");
  EXPECT_TRUE(ZORUXToolkitUser::ClickAction(*LastToolbar(), "ShowWireFilter"));
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 0);
  // Plain arguments cannot name the action: reported and ignored.
  emitter->Dispatch(ZORNew<ZORSYPEventArgs>(ZORElecVisuEventEmitter::ActionLaunched()).get());
  EXPECT_EQ(_checks.Reported(), "pBarArgs");
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 0);
  EXPECT_TRUE(ZORUXToolkitUser::LaunchAction(*LastToolbar(), "ElecVisuSettings"));
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
}

TEST_F(VisuSettingsTest, apply_applies_every_page_emits_once_and_keeps_the_dialog_open) {
  TwoPagesShown();
  // Opening the dialog has already left an ActionLaunched entry in the spy. Clearing it leaves
  // only what the button causes.
  spy->heard.clear();
  ASSERT_TRUE(Press("ApplyButton"));
  // The pages are applied in tab order, Wires before Ratio, and two pages still lead to a single
  // settings event.
  EXPECT_EQ(g_visuPageJournal, "Wires.Apply;Ratio.Apply;");
  EXPECT_EQ(spy->heard, "ActionSettingsChanged(ActionSettingsChanged);");
  EXPECT_EQ(contentSpy->heard, "AllocationApplyClicked;");
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
}

TEST_F(VisuSettingsTest, ok_applies_every_page_emits_and_hides_the_dialog) {
  TwoPagesShown();
  spy->heard.clear();
  ASSERT_TRUE(Press("OKButton"));
  // OK does the same work as Apply and hides the dialog afterwards, but the content raises its own
  // OK event instead of the Apply one.
  EXPECT_EQ(g_visuPageJournal, "Wires.Apply;Ratio.Apply;");
  EXPECT_EQ(spy->heard, "ActionSettingsChanged(ActionSettingsChanged);");
  EXPECT_EQ(contentSpy->heard, "AllocationOKClicked;");
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 0);
  EXPECT_FALSE(Press("OKButton"));  // the hidden dialog's buttons cannot be reached
}

struct CancelCase {
  const char* name;
  bool closeButton;  // else the Cancel button
  const char* contentHeard;
};
void PrintTo(const CancelCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CancelTest : public VisuSettingsTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, cancel_and_closing_the_window_cancel_every_page_and_hide_it_without_an_event) {
  TwoPagesShown();
  spy->heard.clear();
  // Both ways cancel the pages and hide the dialog. Closing the window does not pass through the
  // Cancel button, so the content raises no AllocationCancelClicked in that case.
  ASSERT_TRUE(GetParam().closeButton ? ZORDialogUser::CloseByUser(*Dialog()) : Press("CancelButton"));
  EXPECT_EQ(g_visuPageJournal, "Wires.Cancel;Ratio.Cancel;");
  EXPECT_EQ(spy->heard, "");
  EXPECT_EQ(contentSpy->heard, GetParam().contentHeard);
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 0);
  // Had closing the dialog requested its destruction, the flush would carry it out here, and the
  // launch below would find nothing to show.
  ZORDelayedDestruction::Flush();
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*LastToolbar(), "ElecVisuSettings"));  // kept to be opened again
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelTest,
                         ::testing::Values(CancelCase{"cancel_button", false, "AllocationCancelClicked;"},
                                           CancelCase{"close_button", true, ""}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(VisuSettingsTest, pages_without_the_interface_are_skipped_and_a_tab_without_content_ends_the_walk) {
  ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  // This tab is added straight to the tab control, and its content lacks the settings interface.
  // It stands between two real pages, so Ratio in the journal proves that the walk goes on past
  // it.
  const auto plainPage = ZORVidCtlTabPage::CreateTabPage(Dialog(), "plainTabPage");
  plainPage->SetContent(ZORNew<ZORVidCtl>(nullptr, "Plain").get());
  ASSERT_EQ(Tabs()->AddPage("plain", "Plain", plainPage.get(), 0, 0, 0, 0), S_OK);
  ASSERT_EQ(controller->AddSettingsPage(ratio, "Filling ratio", "ratio"), S_OK);
  TheContent()->ApplyAllPages();
  EXPECT_EQ(g_visuPageJournal, "Wires.Apply;Ratio.Apply;");

  // A tab page without content ends the walk. Late is a valid page but comes after it, so it is
  // missing from the journal, while Wires and Ratio before it are still cancelled.
  const auto emptyPage = ZORVidCtlTabPage::CreateTabPage(Dialog(), "emptyTabPage");
  ASSERT_EQ(Tabs()->AddPage("empty", "Empty", emptyPage.get(), 0, 0, 0, 0), S_OK);
  ASSERT_EQ(controller->AddSettingsPage(ZORMakeTestVisuPage("Late"), "Late", "late"), S_OK);
  g_visuPageJournal.clear();
  TheContent()->CancelAllPages();
  EXPECT_EQ(g_visuPageJournal, "Wires.Cancel;Ratio.Cancel;");
}

TEST_F(VisuSettingsTest, the_users_page_switch_selects_the_page_and_raises_page_switch) {
  TwoPagesShown();
  ZORISYPIntrospectable_var introspectable(TheContent());
  introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                             ZORSYPEventHandler::Create(contentSpy.get(), &ContentSpy::OnChanged));
  ASSERT_TRUE(ZORDialogUser::SwitchToPage(*Tabs(), 1));
  EXPECT_EQ(TheContent()->GetSelectedPageIndex(), 1);
  // The property change comes before the event, so a handler of PageSwitch can already read the
  // new index.
  EXPECT_EQ(contentSpy->heard, "SelectedPageIndex;PageSwitch;");
  // It starts at a value other than the expected 1, so the check below shows that Unbox really
  // wrote the result.
  int index = -1;
  EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("SelectedPageIndex"), index), S_OK);
  EXPECT_EQ(index, 1);
  // A switch that does not come from a tab control is ignored.
  TheContent()->OnPageSwitch(TheContent(), ZORNew<ZORSYPEventArgs>(Content::PageSwitch()).get());
  EXPECT_EQ(contentSpy->heard, "SelectedPageIndex;PageSwitch;");
}

TEST_F(VisuSettingsTest, the_selected_page_index_ignores_negative_and_current_values) {
  ZORISYPIntrospectable_var introspectable(TheContent());
  introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                             ZORSYPEventHandler::Create(contentSpy.get(), &ContentSpy::OnChanged));
  // Three calls lead to one notification: -1 is ignored as negative, the first 2 changes the index
  // from -1, and the second 2 equals the current value. SetProperty answers S_OK each time, so its
  // result does not tell whether the value was taken.
  EXPECT_EQ(introspectable->SetProperty("SelectedPageIndex", ZORBoxingOfint::Box(-1)), S_OK);
  EXPECT_EQ(introspectable->SetProperty("SelectedPageIndex", ZORBoxingOfint::Box(2)), S_OK);
  EXPECT_EQ(introspectable->SetProperty("SelectedPageIndex", ZORBoxingOfint::Box(2)), S_OK);
  EXPECT_EQ(TheContent()->GetSelectedPageIndex(), 2);
  EXPECT_EQ(contentSpy->heard, "SelectedPageIndex;");
}

TEST_F(VisuSettingsTest, a_page_added_as_selected_becomes_the_selected_index) {
  // The second argument says whether the new page is selected. With 0 the index is left alone, and
  // with 1 it moves to the page just added, here the second tab with index 1.
  ASSERT_EQ(TheContent()->AddPage(wires, 0, "Wires", "wires"), S_OK);
  ASSERT_EQ(TheContent()->AddPage(ratio, 1, "Filling ratio", "ratio"), S_OK);
  EXPECT_EQ(TheContent()->GetSelectedPageIndex(), 1);
}

TEST_F(VisuSettingsTest, hide_settings_dialog_hides_it) {
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*LastToolbar(), "ElecVisuSettings"));
  controller->HideSettingsDialog();
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 0);
}

TEST_F(VisuSettingsTest, without_a_bar_ok_still_applies_the_pages_and_hides_the_dialog) {
  // The fixture's helpers look at its own controller and bar, so this test finds the dialog and
  // its content of the second controller by itself.
  auto alone = ZORNew<ZORKivEleVisuSettingsController>();
  ASSERT_EQ(alone->AttachBar(nullptr), S_OK);
  ASSERT_EQ(alone->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  auto* dialog = ZORSysDynamicCast<ZORVidFraPanel>(alone->FindChild("ZORKivElecVisuSettingsDialog"));
  // Without a bar no toolbar action can open this dialog, so it is shown by hand; the buttons of a
  // hidden dialog cannot be pressed.
  dialog->SetVisibleFlag(1);
  auto* content = ZORSysDynamicCast<ZORVidWidget>(dialog->GetApplicativeWidget());
  ASSERT_TRUE(
      ZORDialogUser::Press(*ZORSysDynamicCast<ZORVidPushButton>(content->TryRetrieveSypNamedObject("OKButton"))));
  EXPECT_EQ(g_visuPageJournal, "Wires.Apply;");
  EXPECT_EQ(dialog->GetVisibleFlag(), 0);
  // The spy listens to the fixture's bar, which must not hear about a controller that has no part
  // in it.
  EXPECT_EQ(spy->heard, "");
}

TEST_F(VisuSettingsTest, a_controller_that_goes_takes_its_dialog_and_leaves_the_bars_emitter) {
  ASSERT_EQ(controller->AddSettingsPage(wires, "Wires", "wires"), S_OK);
  // Weak references let the test observe the destruction without keeping the dialog or the page
  // alive.
  ZORWeakRef<ZORVidFraPanel> dialog(Dialog());
  ZORWeakRef<ZORBaseUnknown> page(wires->GetImpl());
  // This pointer holds a reference to the page, so it has to be dropped too, or the page would
  // outlive the controller and its dialog.
  wires = nullptr;
  controller = nullptr;
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(dialog.IsAlive());
  EXPECT_FALSE(page.IsAlive());
  EXPECT_TRUE(ZORUXToolkitUser::LaunchAction(*LastToolbar(), "ElecVisuSettings"));  // heard by nobody but the spy
  EXPECT_EQ(spy->heard, "ActionLaunched(ElecVisuSettings);");
  EXPECT_EQ(_checks.Reported(), "");
}
}  // namespace
