/*
 * Checks the visualisation bar manager that an editor hands out, first through its interfaces and
 * neutral adapters, then with real toolbars. The fixture queries the manager from an editor, and
 * CreateBar has to succeed before pages, states or an emitter are available, so the tests cover
 * calls made before it, after it and after it has failed. Results are read back from the toolbar,
 * the stored lines and event spies as well as from return values. Toolbars and emitters belong to
 * one editor, while the stored check states are shared between editors.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORAKivVisualisationBarManager.h"
#include "ZORAKivVisualisationBarSettings.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZOREKivVisualisationBarManager.h"
#include "ZORFrmEditor.h"
#include "ZORIID.h"
#include "ZORInterfaceDictionary.h"
#include "ZORObjectInspector.h"
#include "ZORUXToolkitUser.h"
#include "ZORVidFraWindow.h"
#include "ZORVisuTestSupport.h"

namespace {

TEST(VisualisationInterfacesTest, the_interfaces_carry_their_identifiers_and_names) {
  EXPECT_EQ(ZORIIDToString(IID_ZORIKivVisualisationBarManager), "{F59811EF-8130-4D01-B1CB-4BB46D6151F7}");
  EXPECT_EQ(ZORIIDToString(IID_ZORIKivVisualisationBarSettings), "{4523BF40-CD48-4E84-9CE2-171ED787D69C}");
  EXPECT_EQ(ZORIKivVisualisationBarManager::ClassId(), IID_ZORIKivVisualisationBarManager);
  EXPECT_STREQ(ZORIKivVisualisationBarManager::ClassName(), "ZORIKivVisualisationBarManager");
  EXPECT_STREQ(ZORIKivVisualisationBarSettings::ClassName(), "ZORIKivVisualisationBarSettings");
  for (const ZORMetaClass* meta :
       {ZORIKivVisualisationBarManager::MetaObject(), ZORIKivVisualisationBarSettings::MetaObject()}) {
    EXPECT_STREQ(meta->GetBase()->GetName(), "ZORBaseUnknown");
    EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  }
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORIKivVisualisationBarManager", IID_ZORIKivVisualisationBarManager));
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORIKivVisualisationBarSettings", IID_ZORIKivVisualisationBarSettings));
  // The editor class is listed as a provider of the manager interface, in line with the late type
  // checked further down.
  EXPECT_TRUE(ZORInterfaceDictionary::Provides("ZORFrmEditor", IID_ZORIKivVisualisationBarManager));
}

// The adapters are made directly, with no editor or bar behind them. Calls with a result answer
// E_NOTIMPL, HideBar and ShowBar just have to return, and the emitter is null, so a valid
// interface pointer alone does not promise a working bar.
TEST(VisualisationInterfacesTest, the_adapters_give_neutral_answers) {
  auto manager = ZORNew<ZORAKivVisualisationBarManager>();
  EXPECT_EQ(manager->CreateBar("Bar", {}, {}), E_NOTIMPL);
  EXPECT_EQ(manager->AddSettingsPage(nullptr, "Text", "id"), E_NOTIMPL);
  EXPECT_EQ(manager->RestoreCheckedStates({}), E_NOTIMPL);
  EXPECT_EQ(manager->SetActionsChecked({}, {}), E_NOTIMPL);
  manager->HideBar();
  manager->ShowBar();
  EXPECT_EQ(manager->GetEventEmitter(), nullptr);
  auto settings = ZORNew<ZORAKivVisualisationBarSettings>();
  EXPECT_EQ(settings->ApplySettings(), E_NOTIMPL);
  EXPECT_EQ(settings->RefreshSettings(), E_NOTIMPL);
  EXPECT_EQ(settings->CancelSettings(), E_NOTIMPL);
}

class BarManagerTest : public ZORVisuTest {
 protected:
  ZORFrmEditor_var editor = ZORNew<ZORFrmEditor>("Harness");
  // Constructing this pointer from the editor queries it for the interface. It must stay below
  // editor, because members are initialised in declaration order.
  ZORIKivVisualisationBarManager_var manager{editor.get()};
};

TEST_F(BarManagerTest, an_editor_gives_its_own_manager_made_on_the_first_query) {
  ASSERT_TRUE(manager);
  // A repeated query must give the same object, otherwise the bar made through one pointer would
  // be unknown to the next.
  EXPECT_EQ(ZORIKivVisualisationBarManager_var(editor.get()).get(), manager.get());
  EXPECT_EQ(manager->GetImpl(), editor.get());
  EXPECT_STREQ(manager->IsA(), "ZOREKivVisualisationBarManager");
  const ZORMetaClass* meta = ZOREKivVisualisationBarManager::MetaObject();
  EXPECT_EQ(meta->GetBase(), ZORIKivVisualisationBarManager::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "ZORFrmEditor");
  EXPECT_STREQ(meta->GetFramework(), "ZORKivCommonUI");
  auto other = ZORNew<ZORFrmEditor>("Other");
  EXPECT_NE(ZORIKivVisualisationBarManager_var(other.get()).get(), manager.get());
}

TEST_F(BarManagerTest, before_create_bar_everything_fails_or_does_nothing) {
  EXPECT_EQ(manager->AddSettingsPage(ZORMakeTestVisuPage("Wires"), "Wires", "wires"), E_FAIL);
  EXPECT_EQ(manager->RestoreCheckedStates(kVisuGroups), E_FAIL);
  // One id with one state is a well-formed request, so E_FAIL comes from the absent bar and not
  // from the arguments.
  EXPECT_EQ(manager->SetActionsChecked(ZORVisuList({"ShowWireFilter"}), {1}), E_FAIL);
  EXPECT_EQ(manager->GetEventEmitter(), nullptr);
  manager->HideBar();
  manager->ShowBar();
  EXPECT_EQ(NewToolbarCount(), 0);
  EXPECT_EQ(_checks.Reported(), "");
}

TEST_F(BarManagerTest, a_second_create_bar_fails_and_leaves_the_bar_as_it_was) {
  ASSERT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  ZORUXToolkitImmersiveMiniToolbar* toolbar = LastToolbar();
  // A new toolbar starts with this action unchecked. Checking it first lets the last expectation
  // tell an untouched toolbar from a rebuilt one.
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  // Only one group is passed this time, so a bundle count that stays at 2 shows that the new list
  // was not taken over.
  EXPECT_EQ(manager->CreateBar("ElecVisuTestBar", ZORVisuList({"ElecVisuTools"}), kVisuActions), E_FAIL);
  EXPECT_EQ(NewToolbarCount(), 1);
  EXPECT_EQ(LastToolbar(), toolbar);
  EXPECT_FALSE(toolbar->IsDestructionRequested());
  EXPECT_EQ(toolbar->GetBundles().size(), 2u);
  EXPECT_EQ(States(toolbar, {"ShowWireFilter"}), "ShowWireFilter+");
}

TEST_F(BarManagerTest, an_empty_bar_name_fails_for_good) {
  EXPECT_EQ(manager->CreateBar("", kVisuGroups, kVisuActions), E_FAIL);
  // The failed call has used up the single creation: even valid arguments are refused now, and no
  // toolbar appears.
  EXPECT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), E_FAIL);
  EXPECT_EQ(NewToolbarCount(), 0);
  EXPECT_EQ(manager->SetActionsChecked(ZORVisuList({"ShowWireFilter"}), {1}), E_FAIL);  // a bar without toolbar
}

TEST_F(BarManagerTest, the_manager_passes_states_pages_and_the_emitter_to_its_bar) {
  ASSERT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  EXPECT_EQ(manager->SetActionsChecked(ZORVisuList({"ShowBundleFilter"}), {1}), S_OK);
  EXPECT_EQ(StoredLine("ShowBundleFilter"), "ShowBundleFilter = 1");
  // One id against no states: the lists must have equal lengths, and a mismatch gives E_INVALIDARG
  // instead of E_FAIL.
  EXPECT_EQ(manager->SetActionsChecked(ZORVisuList({"ShowBundleFilter"}), {}), E_INVALIDARG);
  // Only the group gets a stored 0 and only the group is restored. ShowBundleFilter therefore
  // keeps the checked state set above, which gives "ElecVisuFilters- ShowBundleFilter+".
  Store({{"ElecVisuFilters", 0}});
  EXPECT_EQ(manager->RestoreCheckedStates(ZORVisuList({"ElecVisuFilters"})), S_OK);
  EXPECT_EQ(States(LastToolbar(), {"ElecVisuFilters", "ShowBundleFilter"}), "ElecVisuFilters- ShowBundleFilter+");
  EXPECT_EQ(manager->AddSettingsPage(ZORMakeTestVisuPage("Wires"), "Wires", "wires"), S_OK);
  EXPECT_EQ(manager->AddSettingsPage(ZORMakeTestVisuPage("Empty"), "", "empty"), E_FAIL);
  ZORElecVisuEventEmitter* emitter = manager->GetEventEmitter();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*emitter), 2u);  // the bar's and this caller's
  // GetEventEmitter returns a raw pointer with a reference that the caller owns, so it has to be
  // given back by hand here.
  emitter->Release();
}

TEST_F(BarManagerTest, hide_bar_hides_the_dialog_too_and_show_bar_shows_the_toolbar_only) {
  ASSERT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  ZORUXToolkitImmersiveMiniToolbar* toolbar = LastToolbar();
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"));
  // The dialog must be seen open first, or the null checks below would pass even if HideBar left
  // it alone.
  ASSERT_NE(ZORDialogUser::FindShownWindow("Visualisation Settings"), nullptr);
  manager->HideBar();
  EXPECT_FALSE(toolbar->IsShown());
  EXPECT_EQ(ZORDialogUser::FindShownWindow("Visualisation Settings"), nullptr);
  manager->ShowBar();
  EXPECT_TRUE(toolbar->IsShown());
  EXPECT_EQ(ZORDialogUser::FindShownWindow("Visualisation Settings"), nullptr);
}

TEST_F(BarManagerTest, two_editors_have_independent_bars_that_share_the_stored_states) {
  auto second = ZORNew<ZORFrmEditor>("Second");
  ZORIKivVisualisationBarManager_var secondManager(second.get());
  ASSERT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  ZORUXToolkitImmersiveMiniToolbar* first = LastToolbar();
  ASSERT_EQ(secondManager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  ZORUXToolkitImmersiveMiniToolbar* other = LastToolbar();
  ASSERT_NE(first, other);
  auto firstSpy = ZORNew<ZORVisuEventSpy>();
  auto secondSpy = ZORNew<ZORVisuEventSpy>();
  // Adopt takes over the reference that GetEventEmitter returned, so the temporary releases it at
  // the end of the statement and the spy needs no manual Release.
  firstSpy->ListenTo(ZORElecVisuEventEmitter_var::Adopt(manager->GetEventEmitter()).get());
  secondSpy->ListenTo(ZORElecVisuEventEmitter_var::Adopt(secondManager->GetEventEmitter()).get());

  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*first, "ShowWireFilter"));
  EXPECT_EQ(firstSpy->heard, "ActionChecked(ShowWireFilter);");
  EXPECT_EQ(secondSpy->heard, "");
  EXPECT_EQ(States(other, {"ShowWireFilter"}), "ShowWireFilter-");
  // The second editor's bar reads the key that the first one stored.
  EXPECT_EQ(secondManager->RestoreCheckedStates(ZORVisuList({"ShowWireFilter"})), S_OK);
  EXPECT_EQ(States(other, {"ShowWireFilter"}), "ShowWireFilter+");

  // Both pointers are dropped before the flush, since destruction is delayed until then. The
  // toolbar count is expected to fall from 2 to 1.
  secondManager = nullptr;
  second = nullptr;
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(NewToolbarCount(), 1);
  // The first click checked the action, so this one unchecks it, and the spy's text grows by
  // ActionUnchecked. The first bar still works after the other editor has gone.
  EXPECT_TRUE(ZORUXToolkitUser::ClickAction(*first, "ShowWireFilter"));
  EXPECT_EQ(firstSpy->heard, "ActionChecked(ShowWireFilter);ActionUnchecked(ShowWireFilter);");
}
}  // namespace
