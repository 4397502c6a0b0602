/*
 * Tests the visualisation bar as an application uses it: an editor gives the manager, the manager
 * creates the bar and its settings dialog, and a spy listens on the emitter. OpenApplication()
 * builds that chain in this process, while RunSession() starts a second process that builds its
 * own bar and prints its states. The two share nothing but the preference folder and the
 * environment, so what one reads from the other must have gone through the file. Releasing the
 * editor and flushing the delayed destruction ends the application within this process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZORDelayedDestruction.h"
#include "ZORDialogInspector.h"
#include "ZORDialogUser.h"
#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingServices.h"
#include "ZORFrameInspector.h"
#include "ZORFrmEditor.h"
#include "ZORIKivVisualisationBarManager.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitEvent.h"
#include "ZORUXToolkitEventArgs.h"
#include "ZORUXToolkitUser.h"
#include "ZORVidCtlTab.h"
#include "ZORVidFraPanel.h"
#include "ZORVidPushButton.h"
#include "ZORVisuTestSupport.h"
#include "ZORWeakRef.h"

// POSIX leaves the declaration of this variable to the program; it is handed on to the child in
// RunSession().
extern char** environ;

namespace {

// What one finished child left behind: its wait status and its standard output.
struct Session {
  // Stays -1 if the child could not be started. WIFEXITED is false for that value, so the callers'
  // checks fail instead of taking it for a normal exit with code 0.
  int status = -1;
  std::string output;
};

// Runs the session program, a real second process, with this process's
// environment (the same preference folder and resource path).
Session RunSession(const std::vector<std::string>& i_clicks = {}) {
  // One click on ShowBundleFilter gives three strings, the program, --click and the id, and with
  // the closing null four entries in argv.
  std::vector<std::string> arguments{ZOR_VISU_SESSION};
  for (const auto& id : i_clicks) arguments.insert(arguments.end(), {"--click", id});
  // These pointers lead into the strings of arguments, which must therefore not be changed or
  // resized until the child has been spawned.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  Session session;
  if (::pipe(pipeEnds) != 0) return session;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the write end of the pipe, and it drops the read end,
  // which belongs to this process alone. Its standard error is left as it is.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char buffer[4096];
  // Reading ends when no write end is open any more, so this process had to close its own copy
  // first or it would wait for itself. The output is drained before waitpid() because a child
  // blocked on a full pipe would never exit.
  for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    session.output.append(buffer, static_cast<std::size_t>(count));
  ::close(pipeEnds[0]);
  // Without a successful spawn there is no child to wait for, and the status keeps its initial
  // value.
  if (spawned == 0) ::waitpid(child, &session.status, 0);
  return session;
}

// Returns the text between the first "name=" and the end of its line. In "created=0" followed by a
// newline the name is at 0, the value starts at 0 + 7 + 1 = 8 and the newline is at 9, which
// leaves "0". A missing name gives a visible marker that no expected value equals.
std::string Line(const Session& i_session, const std::string& i_name) {
  const auto at = i_session.output.find(i_name + "=");
  if (at == std::string::npos) return "<no " + i_name + ">";
  const auto start = at + i_name.size() + 1;
  return i_session.output.substr(start, i_session.output.find('\n', start) - start);
}

// The state of one element in a session's "states" line ("Ratio+(off)").
std::string State(const Session& i_session, const std::string& i_id) {
  // The added blanks let the first and the last element be found like the others. In "
  // ElecVisuFilters- ShowWireFilter+ " the search for ShowWireFilter hits the blank at 17, the
  // next blank is at 33, and 33 - 17 - 1 = 15 characters are returned. Only the start of an id is
  // compared, so a shortened id would match the first longer one.
  const std::string states = " " + Line(i_session, "states") + " ";
  const auto at = states.find(" " + i_id);
  return at == std::string::npos ? "<no " + i_id + ">" : states.substr(at + 1, states.find(' ', at + 1) - at - 1);
}

// The application of the road: an editor, its bar with two groups and four
// actions, two settings pages of its own, and an ear on the bar's emitter.
class VisualisationRoadTest : public ZORVisuTest {
 protected:
  // A failed ASSERT leaves this function only, not the test that called it. The steps build on
  // each other: the pages need the manager, and the toolbar can be found only once the bar is
  // shown.
  void OpenApplication() {
    editor = ZORNew<ZORFrmEditor>("Harness.CATProduct");
    ZORIKivVisualisationBarManager_var manager(editor.get());
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), S_OK);
    ASSERT_EQ(manager->AddSettingsPage(ZORMakeTestVisuPage("Wires"), "Wires", "wires"), S_OK);
    ASSERT_EQ(manager->AddSettingsPage(ZORMakeTestVisuPage("Ratio"), "Filling ratio", "ratio"), S_OK);
    ZORElecVisuEventEmitter_var emitter = ZORElecVisuEventEmitter_var::Adopt(manager->GetEventEmitter());
    application->ListenTo(emitter.get());
    application->preferenceFile = PreferenceFile();
    // A borrowed pointer. Once the editor is released and the destruction flushed it must not be
    // used, unless the test holds a counted reference of its own.
    toolbar = ZORUXToolkitUser::FindShownToolbar("ShowWireFilter");
    ASSERT_NE(toolbar, nullptr);
  }
  // Obtained anew from the editor for each use. A handle kept in the fixture could outlive the
  // editor and spoil the release that the last test checks.
  ZORIKivVisualisationBarManager_var Manager() const { return ZORIKivVisualisationBarManager_var(editor.get()); }
  // Null while the dialog is not shown, which the tests use to tell whether a button has closed
  // it.
  ZORVidFraPanel* SettingsWindow() const {
    return ZORSysDynamicCast<ZORVidFraPanel>(ZORDialogUser::FindShownWindow("Visualisation Settings"));
  }
  // Gives false for a missing window, content or button, so a dialog that did not open shows up as
  // a failed assertion and not as a crash.
  static bool Press(ZORVidFraPanel* i_window, const char* i_button) {
    auto* content = i_window ? i_window->GetApplicativeWidget() : nullptr;
    auto* button =
        content ? ZORSysDynamicCast<ZORVidPushButton>(content->TryRetrieveSypNamedObject(i_button)) : nullptr;
    return button && ZORDialogUser::Press(*button);
  }

  ZORFrmEditor_var editor;
  ZORUXToolkitImmersiveMiniToolbar* toolbar = nullptr;
  ZORVar<ZORVisuEventSpy> application = ZORNew<ZORVisuEventSpy>();
};

TEST_F(VisualisationRoadTest, the_users_choices_are_stored_at_once_and_restored_by_the_next_process) {
  OpenApplication();
  // The user checks and unchecks; the file holds each value before the application hears of it.
  for (const char* id : {"ShowWireFilter", "ShowBundleFilter", "ShowBundleFilter", "ElecVisuFilters"})
    ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, id)) << id;
  EXPECT_EQ(application->heard,
            "ActionChecked(ShowWireFilter)[ShowWireFilter = 1];ActionChecked(ShowBundleFilter)[ShowBundleFilter = 1];"
            "ActionUnchecked(ShowBundleFilter)[ShowBundleFilter = 0];"
            "ActionUnchecked(ElecVisuFilters)[ElecVisuFilters = 0];");
  // The process ends.
  editor = nullptr;
  // Carries out the requested destructions now, so that nothing of the first application is left
  // when the next process starts.
  ZORDelayedDestruction::Flush();

  const Session next = RunSession();
  ASSERT_TRUE(WIFEXITED(next.status) && WEXITSTATUS(next.status) == 0) << next.output;
  EXPECT_EQ(Line(next, "created"), "0");
  // The wire filter was last stored as 1, the bundle filter as 0 after its two clicks, and the
  // group as 0, which overrides its checked default. The filling ratio was never clicked and has
  // no value.
  EXPECT_EQ(Line(next, "states"),
            "ElecVisuFilters- ShowSegmentFillingRatioFilter- ShowWireFilter+ ElecVisuTools- ShowBundleFilter-");
  EXPECT_EQ(Line(next, "checks"), "");
}

// One content of the host's settings file and the resulting text of the filling ratio alone.
struct HostSettingCase {
  const char* name;
  const char* file;  // null: no settings file, so the setting cannot be read
  const char* fillingRatio;
};
void PrintTo(const HostSettingCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class RoadHostSettingTest : public VisualisationRoadTest, public ::testing::WithParamInterface<HostSettingCase> {};

TEST_P(RoadHostSettingTest, compute_from_wire_decides_whether_the_filling_ratio_can_be_used) {
  if (GetParam().file)
    WriteHostSetting(GetParam().file);
  else
    std::filesystem::remove(ZOREsbSettingSeam::GetSettingFilePath("Vorelux"));
  // Starting from checked makes the click tell the cases apart: a usable action is toggled to a
  // minus, while a disabled one ignores the click and keeps its plus with (off).
  Store({{"ShowSegmentFillingRatioFilter", 1}});
  const Session session = RunSession({"ShowSegmentFillingRatioFilter"});  // a disabled action cannot be clicked
  ASSERT_TRUE(WIFEXITED(session.status) && WEXITSTATUS(session.status) == 0) << session.output;
  EXPECT_EQ(State(session, "ShowSegmentFillingRatioFilter"), GetParam().fillingRatio) << session.output;
  EXPECT_EQ(State(session, "ShowWireFilter"), "ShowWireFilter-");  // no other action is ever disabled
}

INSTANTIATE_TEST_SUITE_P(Settings, RoadHostSettingTest,
                         ::testing::Values(HostSettingCase{"one_disables_it", "ComputeFromWire = 1\n",
                                                           "ShowSegmentFillingRatioFilter+(off)"},
                                           HostSettingCase{"unreadable_disables_it", nullptr,
                                                           "ShowSegmentFillingRatioFilter+(off)"},
                                           HostSettingCase{"zero_the_click_unchecks_it", "ComputeFromWire = 0\n",
                                                           "ShowSegmentFillingRatioFilter-"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(VisualisationRoadTest, a_value_that_another_process_saved_meanwhile_is_kept_by_this_ones_save) {
  OpenApplication();
  // This process has now loaded and saved the preferences once, so whatever it remembers of them
  // is older than what the other process is about to write.
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ShowWireFilter"));
  // Another process, while this one runs, checks an action of its own bar.
  const Session other = RunSession({"ShowBundleFilter"});
  ASSERT_TRUE(WIFEXITED(other.status) && WEXITSTATUS(other.status) == 0) << other.output;
  // This save must write its one new value on top of the file's present content. Writing back the
  // earlier state would lose the other process's ShowBundleFilter = 1.
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "ElecVisuFilters"));
  EXPECT_EQ(StoredLine("ShowBundleFilter"), "ShowBundleFilter = 1");
  EXPECT_EQ(StoredLine("ShowWireFilter"), "ShowWireFilter = 1");
  EXPECT_EQ(StoredLine("ElecVisuFilters"), "ElecVisuFilters = 0");
}

TEST_F(VisualisationRoadTest, the_settings_dialog_opens_with_the_pages_and_validates_or_cancels_them_all) {
  OpenApplication();
  ASSERT_EQ(SettingsWindow(), nullptr);
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"));
  ZORVidFraPanel* window = SettingsWindow();
  ASSERT_NE(window, nullptr);
  auto* tabs =
      ZORSysDynamicCast<ZORVidCtlTab>(window->GetApplicativeWidget()->TryRetrieveSypNamedObject("ElecVisuTabs"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetNbPage(), 2);
  EXPECT_EQ(ZORUtf8(tabs->GetPageText(0)) + "|" + ZORUtf8(tabs->GetPageText(1)), "Wires|Filling ratio");
  // Removes the launch event, so that the text below holds only what the two buttons cause.
  application->heard.clear();

  // Apply leaves the window open, and OK then applies once more before closing it. The journal
  // therefore shows two rounds, each in the order in which the pages were added.
  ASSERT_TRUE(Press(window, "ApplyButton"));
  ASSERT_TRUE(Press(window, "OKButton"));
  EXPECT_EQ(g_visuPageJournal, "Wires.Apply;Ratio.Apply;Wires.Apply;Ratio.Apply;");
  // The application hears one change for each button press and not one for each page: two presses
  // with two pages give two events, not four.
  EXPECT_EQ(application->heard,
            "ActionSettingsChanged(ActionSettingsChanged)[not stored];ActionSettingsChanged(ActionSettingsChanged)[not "
            "stored];");
  EXPECT_EQ(SettingsWindow(), nullptr);

  g_visuPageJournal.clear();
  application->heard.clear();
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"));
  ASSERT_TRUE(Press(SettingsWindow(), "CancelButton"));
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"));
  // Closing the window by its frame must count as Cancel. Both rounds cancel both pages, and the
  // application hears the two launches but no change of settings.
  ASSERT_TRUE(ZORDialogUser::CloseByUser(*SettingsWindow()));
  EXPECT_EQ(g_visuPageJournal, "Wires.Cancel;Ratio.Cancel;Wires.Cancel;Ratio.Cancel;");
  EXPECT_EQ(application->heard,
            "ActionLaunched(ElecVisuSettings)[not stored];ActionLaunched(ElecVisuSettings)[not stored];");

  // The manager refuses a second bar and leaves the first one on screen, unlike CreateToolbar() on
  // the bar itself, which replaces the toolbar it has.
  EXPECT_EQ(Manager()->CreateBar("ElecVisuTestBar", kVisuGroups, kVisuActions), E_FAIL);
  EXPECT_EQ(ZORUXToolkitUser::FindShownToolbar("ShowWireFilter"), toolbar);
  EXPECT_EQ(NewToolbarCount(), 1);
}

// Destroying the editor releases the manager, the bar, its emitter, the
// controller, the dialog and every handler between them; an event that the
// toolkit still sends afterwards reaches nobody.
TEST_F(VisualisationRoadTest, destroying_the_editor_releases_everything_and_later_events_reach_nobody) {
  // Both counts are taken before the application opens, so windows and editors that already
  // existed do not disturb the comparison at the end.
  const int windowsBefore = static_cast<int>(ZORDialogInspector::GetLiveWindows().size());
  const int editorsBefore = ZORFrameInspector::GetLiveEditorCount();
  OpenApplication();
  ASSERT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"));
  // The adopted reference is a temporary that ends with this statement. The weak reference alone
  // remains, so the test itself does not keep the emitter alive.
  ZORWeakRef<ZORElecVisuEventEmitter> emitter(ZORElecVisuEventEmitter_var::Adopt(Manager()->GetEventEmitter()).get());
  ZORWeakRef<ZORVidFraPanel> window(SettingsWindow());
  ZORUXToolkitImmersiveMiniToolbar_var keptToolbar(toolbar);  // as a toolkit might still hold it
  application->heard.clear();

  editor = nullptr;
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(emitter.IsAlive());
  EXPECT_FALSE(window.IsAlive());
  EXPECT_EQ(static_cast<int>(ZORDialogInspector::GetLiveWindows().size()), windowsBefore);
  EXPECT_EQ(ZORFrameInspector::GetLiveEditorCount(), editorsBefore);
  EXPECT_EQ(NewToolbarCount(), 0);  // off the layer; only this test still holds it

  auto args = ZORNew<ZORUXToolkitEventArgs>(ZORUXToolkitEvent::ActionChecked(), "ShowWireFilter");
  // Sent through every bundle, so the proxy that belongs to the wire filter's group is reached
  // whichever one it is, and a handler left behind on another would show as well.
  for (const auto& bundle : keptToolbar->GetBundles()) bundle->GetProxy()->Dispatch(args.get());
  EXPECT_EQ(application->heard, "");
  EXPECT_EQ(StoredLine("ShowWireFilter"), "");
  EXPECT_EQ(_checks.Reported(), "");
}
}  // namespace
