/*
 * Drives one visualisation bar through clicks, direct calls and faults, and compares the toolbar's
 * states, the preference file and the events that a spy hears. A test normally prepares the stored
 * values or the host setting first, then calls Built(), which creates the toolbar and connects the
 * spy to the bar's emitter, and then acts. The order matters because the toolbar takes its checked
 * and disabled states while it is being created. Each event in the spy's text is followed in
 * brackets by what the preference file held for that element, so one string shows both the order
 * of events and whether the save came first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORDelayedDestruction.h"
#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingServices.h"
#include "ZORFileFaults.h"
#include "ZORKivVisualisationBar.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORStringViews.h"
#include "ZORSysPreferenceRepository.h"
#include "ZORSysPreferenceRepositorySeam.h"
#include "ZORUXToolkitEvent.h"
#include "ZORUXToolkitEventArgs.h"
#include "ZORUXToolkitInspector.h"
#include "ZORUXToolkitSeam.h"
#include "ZORUXToolkitUser.h"
#include "ZORVisuTestSupport.h"
#include "ZORWeakRef.h"

namespace {
using Toolbar = ZORUXToolkitImmersiveMiniToolbar;
// The order here is the order of the elements in the text that States() returns, so the expected
// strings must list them in the same sequence.
constexpr std::initializer_list<const char*> kAllElements = {"ElecVisuFilters", "ShowSegmentFillingRatioFilter",
                                                             "ShowWireFilter", "ElecVisuTools", "ShowBundleFilter"};

class VisualisationBarTest : public ZORVisuTest {
 protected:
  // The test bar built, with the spy on its emitter.
  Toolbar* Built() {
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a pointer. A failed creation therefore does not stop here, and a test
    // that depends on the result checks it itself.
    EXPECT_EQ(bar->CreateToolbar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
    // GetEventEmitter() hands out a counted reference. Adopt() takes over that count without
    // adding another, so the emitter is released once when this variable goes out of scope.
    ZORElecVisuEventEmitter_var emitter = ZORElecVisuEventEmitter_var::Adopt(bar->GetEventEmitter());
    spy->ListenTo(emitter.get());
    // The spy looks into this file at the moment an event arrives. That is how a test can tell a
    // value saved before the event from one saved after it.
    spy->preferenceFile = PreferenceFile();
    return LastToolbar();
  }
  ZORVar<ZORKivVisualisationBar> bar = ZORNew<ZORKivVisualisationBar>();
  ZORVar<ZORVisuEventSpy> spy = ZORNew<ZORVisuEventSpy>();
};

// Before CreateToolbar() the bar has nothing to act on: the calls that return a result give
// E_FAIL, and showing or hiding does nothing and must not create a toolbar.
TEST_F(VisualisationBarTest, a_new_bar_has_an_emitter_and_no_toolbar) {
  ZORElecVisuEventEmitter* emitter = bar->GetEventEmitter();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*emitter), 2u);  // the bar's and this caller's
  EXPECT_TRUE(emitter->GetId().IsEmpty());
  emitter->Release();
  EXPECT_EQ(bar->SetActionsChecked(ZORVisuList({"ShowWireFilter"}), {1}), E_FAIL);
  EXPECT_EQ(bar->RestoreCheckedStates(kVisuGroups), E_FAIL);
  bar->ShowToolbar();
  bar->HideToolbar();
  EXPECT_EQ(NewToolbarCount(), 0);
  EXPECT_STREQ(bar->IsA(), "ZORKivVisualisationBar");
  EXPECT_TRUE(bar->IsAKindOf("ZORCommand"));
  EXPECT_EQ(bar->GetFather(), nullptr);
}

// One row of stored values and the state text expected from them. In that text + means checked, -
// unchecked, and a following (off) means disabled.
struct StoredCase {
  const char* name;
  int fillingRatio, wire, filters;  // stored values; -1: nothing stored
  const char* states;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const StoredCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class StoredStatesTest : public VisualisationBarTest, public ::testing::WithParamInterface<StoredCase> {};

// Actions take the stored state (only 1 is checked); groups take 0 or 1
// and otherwise keep the state that their definition gives.
TEST_P(StoredStatesTest, the_toolbar_shows_the_stored_states) {
  const StoredCase& c = GetParam();
  // The values must be in the file before Built() runs. A negative number skips the Store() call,
  // which leaves the element without a line and differs from storing 0.
  if (c.fillingRatio >= 0) Store({{"ShowSegmentFillingRatioFilter", c.fillingRatio}});
  if (c.wire >= 0) Store({{"ShowWireFilter", c.wire}});
  if (c.filters >= 0) Store({{"ElecVisuFilters", c.filters}});
  Toolbar* toolbar = Built();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(toolbar->IsShown());
  EXPECT_EQ(States(toolbar, kAllElements), c.states);
}

// ShowWireFilter is checked in the toolbar's own definition, so its minus in the first case shows
// that a missing value unchecks an action, while the group ElecVisuFilters keeps its plus. In the
// third case the ratio's 2 is not 1 and gives a minus, the wire's 0 gives a minus, and the group
// has no value and stays checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredStatesTest,
    ::testing::Values(
        StoredCase{"nothing_stored_all_actions_unchecked", -1, -1, -1,
                   "ElecVisuFilters+ ShowSegmentFillingRatioFilter- ShowWireFilter- ElecVisuTools- ShowBundleFilter-"},
        StoredCase{"stored_one_is_checked", 1, 1, -1,
                   "ElecVisuFilters+ ShowSegmentFillingRatioFilter+ ShowWireFilter+ ElecVisuTools- ShowBundleFilter-"},
        StoredCase{"stored_two_counts_as_unchecked", 2, 0, -1,
                   "ElecVisuFilters+ ShowSegmentFillingRatioFilter- ShowWireFilter- ElecVisuTools- ShowBundleFilter-"},
        StoredCase{"group_stored_zero_is_unchecked", -1, -1, 0,
                   "ElecVisuFilters- ShowSegmentFillingRatioFilter- ShowWireFilter- ElecVisuTools- ShowBundleFilter-"},
        StoredCase{"group_stored_other_keeps_its_state", -1, -1, 5,
                   "ElecVisuFilters+ ShowSegmentFillingRatioFilter- ShowWireFilter- ElecVisuTools- ShowBundleFilter-"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// One content of the host's settings file and the states expected of three actions. Only the
// filling ratio's text differs between the cases.
struct SettingCase {
  const char* name;
  const char* file;  // null: the setting cannot be read
  const char* states;
};
void PrintTo(const SettingCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ComputeFromWireTest : public VisualisationBarTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(ComputeFromWireTest, the_host_setting_decides_whether_the_filling_ratio_can_be_used) {
  // The setting has to be in place before Built(), since the disabling is part of what toolbar
  // creation does. Removing the file produces the case where the setting cannot be read at all.
  if (GetParam().file)
    WriteHostSetting(GetParam().file);
  else
    std::filesystem::remove(ZOREsbSettingSeam::GetSettingFilePath("Vorelux"));
  EXPECT_EQ(States(Built(), {"ShowSegmentFillingRatioFilter", "ShowWireFilter", "ShowBundleFilter"}),
            GetParam().states);
}

// The filling ratio is disabled by the value 1 and also when no number can be obtained, as with a
// missing file or the text "on". The readable numbers 0 and 2 leave it usable, so the test is for
// exactly 1 and not for any nonzero value.
INSTANTIATE_TEST_SUITE_P(
    Settings, ComputeFromWireTest,
    ::testing::Values(SettingCase{"one_disables_it", "ComputeFromWire = 1\n",
                                  "ShowSegmentFillingRatioFilter-(off) ShowWireFilter- ShowBundleFilter-"},
                      SettingCase{"unreadable_disables_it", nullptr,
                                  "ShowSegmentFillingRatioFilter-(off) ShowWireFilter- ShowBundleFilter-"},
                      SettingCase{"not_a_number_disables_it", "ComputeFromWire = on\n",
                                  "ShowSegmentFillingRatioFilter-(off) ShowWireFilter- ShowBundleFilter-"},
                      SettingCase{"zero_leaves_it", "ComputeFromWire = 0\n",
                                  "ShowSegmentFillingRatioFilter- ShowWireFilter- ShowBundleFilter-"},
                      SettingCase{"two_leaves_it", "ComputeFromWire = 2\n",
                                  "ShowSegmentFillingRatioFilter- ShowWireFilter- ShowBundleFilter-"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(VisualisationBarTest, a_user_toggle_is_saved_before_the_application_hears_of_it) {
  Toolbar* toolbar = Built();
  // With nothing stored the wire filter starts unchecked, so the first click stores 1 and the
  // second 0. The group starts checked, so its single click stores 0.
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ElecVisuFilters"));
  EXPECT_EQ(spy->heard,
            "ActionChecked(ShowWireFilter)[ShowWireFilter = 1];ActionUnchecked(ShowWireFilter)[ShowWireFilter = 0];"
            "ActionUnchecked(ElecVisuFilters)[ElecVisuFilters = 0];");
  EXPECT_EQ(_checks.Reported(), "");
}

// A launched action has no checked state, so its event carries no stored value and the preference
// file gets no line for it.
TEST_F(VisualisationBarTest, a_launch_is_heard_and_stores_nothing) {
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*Built(), "ElecVisuSettings"));
  EXPECT_EQ(spy->heard, "ActionLaunched(ElecVisuSettings)[not stored];");
  EXPECT_EQ(StoredLine("ElecVisuSettings"), "");
}

TEST_F(VisualisationBarTest, every_bundle_proxy_gets_one_handler_per_event) {
  Toolbar* toolbar = Built();
  ASSERT_EQ(toolbar->GetBundles().size(), 2u);
  // A second handler for the same event on one proxy would make the application hear a single
  // click twice, so the count must be exactly one for each pair of bundle and event.
  for (const auto& bundle : toolbar->GetBundles())
    for (ZORSYPEvent* event : {ZORUXToolkitEvent::ActionChecked(), ZORUXToolkitEvent::ActionUnchecked(),
                               ZORUXToolkitEvent::ActionLaunched()})
      EXPECT_EQ(ZORUXToolkitInspector::GetHandlerCount(*bundle->GetProxy(), event), 1) << ZORUtf8(bundle->GetGroupId());
}

TEST_F(VisualisationBarTest, set_actions_checked_sets_and_stores_each_state) {
  Toolbar* toolbar = Built();
  ZORListValZORBoolean states;
  states.Append(1);
  states.Append(0);
  // A value other than 0 and 1 checks how the list is normalised: it is written as 0, not as 2.
  states.Append(2);
  EXPECT_EQ(bar->SetActionsChecked(ZORVisuList({"ShowWireFilter", "ShowBundleFilter", "ShowSegmentFillingRatioFilter"}),
                                   states),
            S_OK);
  EXPECT_EQ(StoredLine("ShowWireFilter"), "ShowWireFilter = 1");
  EXPECT_EQ(StoredLine("ShowBundleFilter"), "ShowBundleFilter = 0");
  EXPECT_EQ(StoredLine("ShowSegmentFillingRatioFilter"), "ShowSegmentFillingRatioFilter = 0");  // only 1 is checked
  EXPECT_EQ(States(toolbar, {"ShowWireFilter", "ShowBundleFilter"}), "ShowWireFilter+ ShowBundleFilter-");
  EXPECT_EQ(spy->heard, "");  // the application's own change is not told back to it
}

TEST_F(VisualisationBarTest, lists_of_different_sizes_change_nothing) {
  Toolbar* toolbar = Built();
  // ShowWireFilter has a matching state at index 0, yet it must stay as it was. The sizes are
  // compared before the first element is touched, so a bad call cannot leave half of the list
  // applied.
  EXPECT_EQ(bar->SetActionsChecked(ZORVisuList({"ShowWireFilter", "ShowBundleFilter"}), {1}), E_INVALIDARG);
  EXPECT_EQ(States(toolbar, {"ShowWireFilter"}), "ShowWireFilter-");
  EXPECT_EQ(StoredLine("ShowWireFilter"), "");
}

TEST_F(VisualisationBarTest, restore_checked_states_reads_the_stored_states_again) {
  Toolbar* toolbar = Built();
  Store({{"ShowWireFilter", 1}, {"ShowBundleFilter", 3}});
  // Checks the action behind the bar's back, so that restoring has a state to keep. The stored 3
  // is neither 0 nor 1 and leaves this plus alone, whereas toolbar creation would turn an action
  // with a stored 3 into a minus. The name Unknown is passed over without making the call fail.
  toolbar->_SetProperty("ShowBundleFilter", "Checked", "bool", ZORBoxingOfbool::Box(true));
  EXPECT_EQ(bar->RestoreCheckedStates(ZORVisuList({"ShowWireFilter", "ShowBundleFilter", "Unknown"})), S_OK);
  EXPECT_EQ(States(toolbar, {"ShowWireFilter", "ShowBundleFilter"}), "ShowWireFilter+ ShowBundleFilter+");
}

TEST_F(VisualisationBarTest, an_empty_name_changes_nothing) {
  // The name is refused before a toolbar is made, so no empty toolbar is left on screen after the
  // failure.
  EXPECT_EQ(bar->CreateToolbar("", kVisuGroups, kVisuActions), E_FAIL);
  EXPECT_EQ(NewToolbarCount(), 0);
}

TEST_F(VisualisationBarTest, empty_lists_still_build_and_show_an_empty_toolbar) {
  EXPECT_EQ(bar->CreateToolbar("ElecVisuTestBar", {}, {}), S_OK);
  ASSERT_NE(LastToolbar(), nullptr);
  EXPECT_TRUE(LastToolbar()->IsShown());
  EXPECT_TRUE(LastToolbar()->GetBundles().empty());
}

// The group that the definition does not know yields no bundle and no entry in the check log, and
// the creation still succeeds with the one known group.
TEST_F(VisualisationBarTest, unknown_groups_are_skipped) {
  EXPECT_EQ(bar->CreateToolbar("ElecVisuTestBar", ZORVisuList({"Nowhere", "ElecVisuTools"}), kVisuActions), S_OK);
  EXPECT_EQ(LastToolbar()->GetBundles().size(), 1u);
  EXPECT_EQ(_checks.Reported(), "");
}

TEST_F(VisualisationBarTest, a_new_toolbar_replaces_the_old_one_which_is_hidden_and_destroyed) {
  Toolbar* old = Built();
  // Watches the old toolbar without keeping it alive. The plain pointer may be used until the
  // flush, because destruction is merely requested by then; after the flush only this weak
  // reference may be asked.
  ZORWeakRef<Toolbar> watch(old);
  ASSERT_EQ(bar->CreateToolbar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
  EXPECT_FALSE(old->IsShown());
  EXPECT_TRUE(old->IsDestructionRequested());
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(watch.IsAlive());
  EXPECT_EQ(NewToolbarCount(), 1);
  // The spy was connected once, in Built(), to the bar's emitter. The emitter outlives a change of
  // toolbar, so the application need not connect again.
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*LastToolbar(), "ShowBundleFilter"));
  EXPECT_EQ(spy->heard, "ActionChecked(ShowBundleFilter)[ShowBundleFilter = 1];");  // heard once, by the new toolbar
}

TEST_F(VisualisationBarTest, a_toolbar_that_cannot_be_allocated_fails_and_the_old_one_is_gone) {
  Toolbar* old = Built();
  // Has to come after Built(), which needs its own allocation to succeed. It refuses toolbar
  // allocations until the end of the test.
  ZORScopedToolbarAllocationFailure refused;
  EXPECT_EQ(bar->CreateToolbar("ElecVisuTestBar", kVisuGroups, kVisuActions), E_FAIL);
  // The old toolbar is given up before the new one is obtained, so a failed allocation leaves the
  // bar with none. It then answers E_FAIL like a bar that was just made.
  EXPECT_TRUE(old->IsDestructionRequested());
  EXPECT_EQ(bar->SetActionsChecked(ZORVisuList({"ShowWireFilter"}), {1}), E_FAIL);
}

TEST_F(VisualisationBarTest, show_and_hide_toggle_the_toolbar_without_rebuilding_it) {
  Toolbar* toolbar = Built();
  bar->HideToolbar();
  EXPECT_FALSE(toolbar->IsShown());
  // A hidden toolbar cannot be clicked. After ShowToolbar() the same object is visible again, so
  // pointers to it stay valid across hiding and showing.
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  bar->ShowToolbar();
  EXPECT_TRUE(toolbar->IsShown());
  EXPECT_EQ(NewToolbarCount(), 1);
}

TEST_F(VisualisationBarTest,
       without_a_preference_repository_the_toolkit_states_stay_and_toggles_still_reach_the_application) {
  // Takes the preference repository away for the whole test and must stand before Built(), so that
  // the toolbar is created without one.
  ZORScopedPreferenceRepositoryProvider none;
  // This value would disable the filling ratio if a repository were there. Its absence from the
  // expected text shows that without a repository the host setting is not applied either.
  WriteHostSetting("ComputeFromWire = 1\n");
  Toolbar* toolbar = Built();
  // The definition's own states, and the filling ratio not disabled.
  EXPECT_EQ(States(toolbar, kAllElements),
            "ElecVisuFilters+ ShowSegmentFillingRatioFilter- ShowWireFilter+ ElecVisuTools- ShowBundleFilter-");
  // Restoring has no source to read from and fails, but setting states below still succeeds,
  // because the toolbar itself can be changed without being stored.
  EXPECT_EQ(bar->RestoreCheckedStates(kVisuGroups), E_FAIL);
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  EXPECT_EQ(spy->heard, "ActionUnchecked(ShowWireFilter)[not stored];");
  EXPECT_EQ(bar->SetActionsChecked(ZORVisuList({"ShowBundleFilter"}), {1}), S_OK);
  EXPECT_EQ(States(toolbar, {"ShowBundleFilter"}), "ShowBundleFilter+");
}

TEST_F(VisualisationBarTest,
       with_a_read_only_preference_folder_the_toggle_reaches_the_application_and_the_failure_is_logged) {
  Store({{"ShowWireFilter", 1}});
  Toolbar* toolbar = Built();
  const std::string before = ZORReadWholeFile(PreferenceFile());
  // Made read-only after the toolbar is built, so that the stored 1 is loaded normally and only
  // the save caused by the click fails.
  ZORReadOnlyFolder readOnly(std::filesystem::path(PreferenceFile()).parent_path());
  if (!readOnly.Usable()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  // The event says unchecked while the file still holds 1: a failed save neither holds back the
  // event nor alters the stored value.
  EXPECT_EQ(spy->heard, "ActionUnchecked(ShowWireFilter)[ShowWireFilter = 1];");
  EXPECT_NE(_checks.Reported().find("ElectricalCommonUIPreference: "), std::string::npos) << _checks.Reported();
  EXPECT_EQ(ZORReadWholeFile(PreferenceFile()), before);
}

TEST_F(VisualisationBarTest, with_a_full_disk_the_toggle_reaches_the_application_and_nothing_is_half_written) {
  Store({{"ShowWireFilter", 1}});
  Toolbar* toolbar = Built();
  const std::string before = ZORReadWholeFile(PreferenceFile());
  {
    // Eight bytes are fewer than even the one line "ShowWireFilter = 1" with its 18 characters, so
    // the save is bound to fail. The block ends the limit right after the click.
    ZORScopedFileSizeLimit full(8);
    ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowBundleFilter"));
  }
  EXPECT_EQ(spy->heard, "ActionChecked(ShowBundleFilter)[not stored];");
  EXPECT_NE(_checks.Reported().find("the preferences cannot be saved"), std::string::npos) << _checks.Reported();
  // The whole file is compared, so a truncated or partly rewritten file would be noticed even if
  // the wire filter's line had survived.
  EXPECT_EQ(ZORReadWholeFile(PreferenceFile()), before);
}

TEST_F(VisualisationBarTest, a_damaged_preference_file_is_reported_set_aside_and_replaced_on_the_next_toggle) {
  std::filesystem::create_directories(std::filesystem::path(PreferenceFile()).parent_path());
  // The text stops after its value, and the reader must report it as truncated. Its ShowWireFilter
  // = 1 is then not used, which is why the action comes up unchecked below.
  ZORWriteWholeFile(PreferenceFile(), "ZORPreferences 1\nShowWireFilter = 1\n");
  Toolbar* toolbar = Built();
  EXPECT_NE(_checks.Reported().find("is damaged (the file is truncated); it is set aside as"), std::string::npos);
  EXPECT_EQ(States(toolbar, {"ShowWireFilter"}), "ShowWireFilter-");
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowBundleFilter"));
  EXPECT_EQ(spy->heard, "ActionChecked(ShowBundleFilter)[ShowBundleFilter = 1];");
}

TEST_F(VisualisationBarTest, an_event_after_the_bar_is_gone_reaches_nobody) {
  Toolbar* toolbar = Built();
  // Keeps the toolbar and its bundles alive after the bar has gone, so the late event below has a
  // proxy to go through.
  ZORUXToolkitImmersiveMiniToolbar_var keepToolbar(toolbar);
  // Keeps the emitter alive as well. The spy's silence then shows that the bar's handling stopped,
  // and not merely that there was no emitter left to speak.
  ZORElecVisuEventEmitter_var emitter = ZORElecVisuEventEmitter_var::Adopt(bar->GetEventEmitter());
  bar = nullptr;  // the bar goes; its toolbar is hidden and its destruction requested
  EXPECT_FALSE(toolbar->IsShown());
  // The toolkit still delivers an event through a bundle's proxy.
  auto args = ZORNew<ZORUXToolkitEventArgs>(ZORUXToolkitEvent::ActionChecked(), "ShowWireFilter");
  // Dispatch() still returns 1 after the bar has gone, so the handling must cope with a missing
  // bar: no event is passed on and no value is stored.
  EXPECT_EQ(toolbar->GetBundles()[0]->GetProxy()->Dispatch(args.get()), 1);
  EXPECT_EQ(spy->heard, "");
  EXPECT_EQ(StoredLine("ShowWireFilter"), "");
}

TEST_F(VisualisationBarTest, events_of_another_argument_class_stop_at_the_platforms_check) {
  Toolbar* toolbar = Built();
  // The event is the right one but the arguments are of the general class, without an element
  // name. The handler must not treat them as toolkit arguments, and the check log receives the
  // rejected expression.
  auto args = ZORNew<ZORSYPEventArgs>(ZORUXToolkitEvent::ActionChecked());
  toolbar->GetBundles()[0]->GetProxy()->Dispatch(args.get());
  EXPECT_EQ(_checks.Reported(), "pArgs");
  EXPECT_EQ(spy->heard, "");
  bar->OnToolbarActionChecked(nullptr, nullptr);  // null arguments do nothing
  EXPECT_EQ(spy->heard, "");
}
}  // namespace
