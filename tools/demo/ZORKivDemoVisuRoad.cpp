// Road 6: the visualisation bar of the cable editor.
//
// The application asks its editor for the bar manager, builds the bar from
// the toolkit definition "ZORKivDemoBar.uxtoolkit" (shipped with the demo)
// and adds a settings page of its own; the user toggles two filters,
// opens the settings dialog from its action and applies the page. Every
// toggle is saved in the preference file before the application hears of
// it; a second process of the demo then builds the bar anew and reads the
// toggles back from that file.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "ZORAKivVisualisationBarSettings.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORFrmEditor.h"
#include "ZORIKivVisualisationBarManager.h"
#include "ZORInterfaceDictionary.h"
#include "ZORKivDemoSession.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitUser.h"
#include "ZORVidFraPanel.h"
#include "ZORVidPushButton.h"

extern char** environ;

namespace {

const char* const kBar = "ZORKivDemoBar";
// The actions the user clicks, in click order; the expected event and preference texts list them
// in the same order.
const char* const kToggled[] = {"ShowWireFilter", "ShowBundleFilter"};
// The actions whose state is reported. Their order fixes the text that States gives, which both
// processes' results are compared with word for word.
const std::vector<const char*> kShown = {"ShowWireFilter", "ShowBundleFilter", "ShowSegmentFillingRatioFilter"};

ZORListValZORUnicodeString Ids(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString ids;
  for (const char* id : i_ids) ids.Append(ZORUnicodeString(id));
  return ids;
}
// Built on the first call and kept. The road and the second process pass the same groups and
// actions to CreateBar, so both ask for the same bar.
const ZORListValZORUnicodeString& Groups() {
  static const ZORListValZORUnicodeString groups = Ids({"ZORKivDemoFilters", "ZORKivDemoTools"});
  return groups;
}
const ZORListValZORUnicodeString& Actions() {
  // "ElecVisuSettings" is part of the bar but not of kShown, because the road launches it and does
  // not look at a checked state.
  static const ZORListValZORUnicodeString actions =
      Ids({"ShowWireFilter", "ShowBundleFilter", "ShowSegmentFillingRatioFilter", "ElecVisuSettings"});
  return actions;
}

// "ShowWireFilter checked, ShowBundleFilter unchecked, ... unchecked and disabled".
std::string States(const ZORUXToolkitImmersiveMiniToolbar& i_toolbar) {
  std::string states;
  for (const char* id : kShown) {
    states +=
        (states.empty() ? "" : ", ") + std::string(id) + (i_toolbar.IsElementChecked(id) ? " checked" : " unchecked");
    // Only a disabled element gets a suffix, so an enabled one reads just "checked" or
    // "unchecked".
    if (!i_toolbar.IsElementEnabled(id)) states += " and disabled";
  }
  return states;
}

// The application's page of the settings dialog: the routing options.
class RoutingPage : public ZORVidCtl {
  ZOR_DECLARE_CLASS(RoutingPage)
 public:
  RoutingPage() = default;
  RoutingPage(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}
  // Raised by RoutingSettings, which holds no state of its own; the road reads it after the dialog
  // to learn how often the page was applied.
  int applied = 0;
  int cancelled = 0;
};
ZOR_IMPLEMENT_CLASS(RoutingPage, ZORVidCtl, "ZORNull")

// The page's settings interface, an extension of the page.
class RoutingSettings : public ZORAKivVisualisationBarSettings {
  ZOR_DECLARE_CLASS(RoutingSettings)
 public:
  HRESULT ApplySettings() override {
    // GetImpl leads from the extension to the page it extends. With an object of another class
    // nothing is counted, and success is still returned.
    if (auto* page = ZORSysDynamicCast<RoutingPage>(GetImpl())) ++page->applied;
    return S_OK;
  }
  HRESULT CancelSettings() override {
    if (auto* page = ZORSysDynamicCast<RoutingPage>(GetImpl())) ++page->cancelled;
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(RoutingSettings, ZORAKivVisualisationBarSettings, "ZORNull")
[[maybe_unused]] const bool kRoutingSettingsDeclared = [] {
  // Runs during static initialisation, before main, so the extension is declared by the time the
  // road asks the page for its settings interface. The string must match the name of the page's
  // class.
  ZORInterfaceDictionary::Declare("RoutingPage", IID_ZORIKivVisualisationBarSettings, &ZORToCreateBOA<RoutingSettings>);
  return true;
}();

// Hears the bar's emitter: "ActionChecked(ShowWireFilter)".
class BarListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(BarListener)
 public:
  // One method serves the four events; it tells them apart by the event that the arguments carry.
  void ListenTo(ZORElecVisuEventEmitter* i_emitter) {
    for (ZORSYPEvent* event :
         {ZORElecVisuEventEmitter::ActionChecked(), ZORElecVisuEventEmitter::ActionUnchecked(),
          ZORElecVisuEventEmitter::ActionLaunched(), ZORElecVisuEventEmitter::ActionSettingsChanged()})
      i_emitter->AddHandler(event, ZORSYPEventHandler::Create(this, &BarListener::OnEvent), 0);
  }
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    auto* args = ZORSysDynamicCast<ZORElecVisuSYPEventArgs>(i_args);
    // Arguments of another class are still recorded, with "?" in place of the element, so an
    // unexpected event shows up in the comparison.
    heard += (heard.empty() ? "" : ", ") + ZORStr(i_args->GetEvent()->GetName()) + "(" +
             (args ? ZORUtf8(args->GetElementId()) : "?") + ")";
    // What the preference file held for the element when the application heard of it.
    if (args && !preferenceFile.empty()) {
      // The newline put in front lets the key match on the file's first line as well, and the one
      // in the key ties the match to the start of a line, so a longer name ending in the same
      // letters is not taken.
      const std::string text = "\n" + ZORKivDemoReadFile(preferenceFile);
      const std::string key = "\n" + ZORUtf8(args->GetElementId()) + " = ";
      const std::size_t at = text.find(key);
      // Cuts out the line without its newlines. With "ShowWireFilter = 1" on the first line, at is
      // 0 and the next newline is at 19, so 19 - 0 - 1 = 18 characters are taken from position 1.
      // A last line without a newline works too, as substr stops at the end of the text.
      storedWhenHeard += (storedWhenHeard.empty() ? "" : ", ") +
                         (at == std::string::npos ? ZORUtf8(args->GetElementId()) + " not stored"
                                                  : text.substr(at + 1, text.find('\n', at + 1) - at - 1));
    }
  }
  // Gives what was heard and empties it, so each step of the road sees its own events;
  // storedWhenHeard is not emptied and keeps growing.
  std::string Take() { return std::exchange(heard, std::string()); }
  std::string heard;
  // While this is empty the handler does not look at any file.
  std::string preferenceFile;
  std::string storedWhenHeard;
};
ZOR_IMPLEMENT_CLASS(BarListener, ZORBaseUnknown, "ZORNull")

std::string PreferenceFile(const std::string& i_configFolder) {
  return i_configFolder + "/ZORPlatform/ElectricalCommonUIPreference.prefs";
}

// Runs this program again as a new process that only restores the bar
// from the preferences of i_configFolder, and gives what it printed.
std::string RunSecondSession(const std::string& i_configFolder, int& o_status) {
  std::error_code error;
  // The link names the running program whatever the current directory or the way it was started.
  // If it cannot be read the path is empty, the spawn fails and the status stays -1.
  std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  std::vector<std::string> arguments{self, "--restore-bar", i_configFolder};
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of arguments, which must stay unchanged until the spawn;
  // the closing null is what marks the end of the list.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int ends[2];
  // Set before anything can fail, so a missing pipe, a failed spawn or a child ended by a signal
  // all report -1.
  o_status = -1;
  if (::pipe(ends) != 0) return std::string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the write end of the pipe; it has no use for the read end
  // and closes it.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  std::string output;
  char buffer[4096];
  // Ends when no process holds the write end, which is why the parent closed its own copy first;
  // otherwise this would wait forever. Reading also comes before waitpid, because a child that
  // fills the pipe would block while the parent waited for it.
  for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(count));
  ::close(ends[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) o_status = WEXITSTATUS(status);
  return output;
}

}  // namespace

int ZORKivDemoRestoreBar(std::ostream& io_out) {
  std::string states;
  // Starts as a failure, so an editor without a bar manager leads to exit status 1.
  HRESULT created = E_FAIL;
  {
    auto editor = ZORNew<ZORFrmEditor>("Cables.CATProduct");
    ZORIKivVisualisationBarManager_var manager(editor.get());
    if (manager) created = manager->CreateBar(ZORUnicodeString(kBar), Groups(), Actions());
    // The states are copied into a string that outlives the block, as the toolbar is not used once
    // the editor's scope has ended.
    if (auto* toolbar = ZORUXToolkitUser::FindShownToolbar("ShowWireFilter")) states = States(*toolbar);
  }
  ZORDelayedDestruction::Flush();
  // The parent process looks for this prefix at the start of the first line of output, so nothing
  // may be printed before it.
  io_out << "states=" << states << "\n";
  return SUCCEEDED(created) && !states.empty() ? 0 : 1;
}

bool ZORKivDemoVisuRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  // Declared outside the block so that it outlives the editor and the emitter it listens to.
  auto listener = ZORNew<BarListener>();
  std::string restored;
  {
    auto editor = ZORNew<ZORFrmEditor>("Cables.CATProduct");
    ZORIKivVisualisationBarManager_var manager(editor.get());
    if (!narrator.Expect(static_cast<bool>(manager), "the editor gives no visualisation bar manager"))
      return narrator.RoadAsExpected();
    narrator.Expect(manager->CreateBar(ZORUnicodeString(kBar), Groups(), Actions()) == S_OK, "the bar was not built");
    auto page = ZORNew<RoutingPage>(nullptr, "Routing");
    narrator.Expect(
        manager->AddSettingsPage(ZORIKivVisualisationBarSettings_var(page.get()), "Routing", "routing") == S_OK,
        "the settings page was refused");
    ZORElecVisuEventEmitter_var emitter = ZORElecVisuEventEmitter_var::Adopt(manager->GetEventEmitter());
    if (!narrator.Expect(static_cast<bool>(emitter), "the bar has no event emitter")) return narrator.RoadAsExpected();
    // Attached after the bar is built, so the log starts with the user's clicks, and the
    // preference file is named before the first of them.
    listener->ListenTo(emitter.get());
    listener->preferenceFile = PreferenceFile(io_session.configFolder);
    ZORUXToolkitImmersiveMiniToolbar* toolbar = ZORUXToolkitUser::FindShownToolbar("ShowWireFilter");
    if (!toolbar) {
      narrator.Expect(false, "the bar is not shown");
      return narrator.RoadAsExpected();
    }
    const std::string built = States(*toolbar);
    narrator.Tell("The editor's bar manager builds the bar from the stored preferences, none yet: " + built +
                  " (the host setting ComputeFromWire cannot be read here, which counts as 1).");
    // Holds only if the configuration folder has no stored toggles from an earlier run.
    narrator.ExpectText("the bar as built", built,
                        "ShowWireFilter unchecked, ShowBundleFilter unchecked, ShowSegmentFillingRatioFilter "
                        "unchecked and disabled");

    // Two toggles; each is in the file before the application hears of it.
    for (const char* id : kToggled)
      narrator.Expect(ZORUXToolkitUser::ClickAction(*toolbar, id), std::string("no action ") + id);
    const std::string toggled = listener->Take();
    narrator.Tell("The user checks " + std::string(kToggled[0]) + " and " + kToggled[1] + ": the application hears " +
                  toggled + ", each already saved in the preference file when it comes.");
    narrator.ExpectText("heard on the toggles", toggled,
                        "ActionChecked(" + std::string(kToggled[0]) + "), ActionChecked(" + kToggled[1] + ")");
    // The handler read the file during each event; looking at it here instead would not show
    // whether the saving came before the event.
    narrator.ExpectText("the file when the application heard of each toggle", listener->storedWhenHeard,
                        std::string(kToggled[0]) + " = 1, " + kToggled[1] + " = 1");

    // The settings dialog, opened from its action; the page applied.
    narrator.Expect(ZORUXToolkitUser::LaunchAction(*toolbar, "ElecVisuSettings"),
                    "the settings action could not be launched");
    // A null is passed on from the window to its content and to each button, so the single test
    // below covers every way the dialog can be missing.
    auto* window = ZORSysDynamicCast<ZORVidFraPanel>(ZORDialogUser::FindShownWindow("Visualisation Settings"));
    auto* content = window ? window->GetApplicativeWidget() : nullptr;
    auto* apply =
        content ? ZORSysDynamicCast<ZORVidPushButton>(content->TryRetrieveSypNamedObject("ApplyButton")) : nullptr;
    auto* ok = content ? ZORSysDynamicCast<ZORVidPushButton>(content->TryRetrieveSypNamedObject("OKButton")) : nullptr;
    if (!apply || !ok) {
      narrator.Expect(false, "the settings dialog did not open with its buttons");
    } else {
      // OK is pressed only if pressing Apply worked. The order matters, as OK is expected to close
      // the dialog.
      narrator.Expect(ZORDialogUser::Press(*apply) && ZORDialogUser::Press(*ok),
                      "the dialog's buttons could not be pressed");
      const std::string settings = listener->Take();
      narrator.Tell("Launching the settings action opens the settings dialog; the user presses Apply, then OK: each " +
                    std::string("applies the application's Routing page and the application hears ") + settings + ".");
      // One launch, then one change for Apply and one for OK. The change events carry their own
      // name as element id, since they concern no single action.
      narrator.ExpectText("heard on the settings dialog", settings,
                          "ActionLaunched(ElecVisuSettings), ActionSettingsChanged(ActionSettingsChanged), "
                          "ActionSettingsChanged(ActionSettingsChanged)");
      // Apply and OK count one each, which gives 2; a dialog whose OK merely closed would leave 1.
      narrator.Expect(page->applied == 2, "the page was applied " + std::to_string(page->applied) + " times");
      narrator.Expect(ZORDialogUser::FindShownWindow("Visualisation Settings") == nullptr, "the dialog stays open");
    }
    // The first session is ended before the second process starts, so what that process finds must
    // come from the file. The toolbar, window and button pointers must not be used past this
    // point.
    emitter = nullptr;
    page = nullptr;
    editor = nullptr;  // the session ends
    ZORDelayedDestruction::Flush();
  }
  narrator.Wrote("The preference file", PreferenceFile(io_session.configFolder));

  // A new process builds the bar again and reads the toggles back.
  int status = -1;
  // Handing over the same configuration folder is what lets the new process find the saved
  // toggles.
  const std::string output = RunSecondSession(io_session.configFolder, status);
  const std::string line = output.substr(0, output.find('\n'));
  // The search is limited to position 0, which makes it a prefix test, and 7 is the length of
  // "states=". Output without the prefix becomes "(nothing)" and fails the comparison below.
  restored = line.rfind("states=", 0) == 0 ? line.substr(7) : "(nothing)";
  narrator.Tell("The demo then runs again as a new process, which builds the bar and finds " + restored + ".");
  narrator.Expect(status == 0, "the second process ended with status " + std::to_string(status));
  // Differs from the bar as first built just in the two toggled filters; the third was not clicked
  // and must come back unchecked and disabled.
  narrator.ExpectText("the states restored", restored,
                      "ShowWireFilter checked, ShowBundleFilter checked, ShowSegmentFillingRatioFilter unchecked "
                      "and disabled");
  return narrator.RoadAsExpected();
}
