// The visualisation bar of the cable editor over its 3D view, as the
// demo's road 6 builds it from the toolkit definition "ZORKivDemoBar":
// the editor's bar manager builds the bar from the user's stored
// preferences, and the application adds two settings pages of its own.
// Every toggle is saved in the preference file (in the user's
// configuration folder) before the application hears of it, so a new
// session, or a new process, shows the toggles as the user left them.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "ZORDialogInspector.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORFrmEditor.h"
#include "ZORGallery3DView.h"
#include "ZORIKivVisualisationBarManager.h"
#include "ZORKivDemoRoute.h"
#include "ZORKivGalleryScene.h"
#include "ZORKivGallerySettingsPage.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORSysConfigFolder.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitInspector.h"
#include "ZORVidFraWindow.h"

namespace {

ZORListValZORUnicodeString Ids(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString ids;
  for (const char* id : i_ids) ids.Append(ZORUnicodeString(id));
  return ids;
}

// Hears the bar's emitter: "ActionChecked(ShowWireFilter)".
class BarListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(BarListener)
 public:
  void ListenTo(ZORElecVisuEventEmitter* i_emitter) {
    for (ZORSYPEvent* event :
         {ZORElecVisuEventEmitter::ActionChecked(), ZORElecVisuEventEmitter::ActionUnchecked(),
          ZORElecVisuEventEmitter::ActionLaunched(), ZORElecVisuEventEmitter::ActionSettingsChanged()})
      i_emitter->AddHandler(event, ZORSYPEventHandler::Create(this, &BarListener::OnEvent), 0);
  }
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    // Arguments of another type make the cast null; the event is then still recorded, with "?" in
    // place of the element id.
    auto* args = ZORSysDynamicCast<ZORElecVisuSYPEventArgs>(i_args);
    heard.push_back(ZORStr(i_args->GetEvent()->GetName()) + "(" + (args ? ZORUtf8(args->GetElementId()) : "?") + ")");
  }
  std::vector<std::string> heard;
};
ZOR_IMPLEMENT_CLASS(BarListener, ZORBaseUnknown, "ZORNull")

template <class T>
std::vector<T*> Added(const std::vector<T*>& i_before, const std::vector<T*>& i_after) {
  // Keeps the items of the later snapshot that the earlier one lacks, in the later one's order.
  // _BuildBar compares the toolbars and windows before and after the bar is made this way.
  std::vector<T*> added;
  for (T* item : i_after)
    if (std::find(i_before.begin(), i_before.end(), item) == i_before.end()) added.push_back(item);
  return added;
}

std::vector<ZORUXToolkitImmersiveMiniToolbar*> Toolbars() {
  std::vector<ZORUXToolkitImmersiveMiniToolbar*> toolbars;
  // A negative count turned into std::size_t would ask for a huge reservation, hence the floor at
  // 0; the loop below simply does not run for such a count.
  toolbars.reserve(static_cast<std::size_t>(std::max(0, ZORUXToolkitInspector::GetToolbarCount())));
  for (int index = 0; index < ZORUXToolkitInspector::GetToolbarCount(); ++index)
    toolbars.push_back(ZORUXToolkitInspector::GetToolbar(index));
  return toolbars;
}

std::string ReadPreferences() {
  std::ifstream file(ZORGetProductConfigFolder() + "/ElectricalCommonUIPreference.prefs");
  std::ostringstream text;
  // A file that could not be opened yields no characters here, so a missing preference file ends
  // as "nothing stored yet" rather than as an error.
  text << file.rdbuf();
  std::string lines;
  std::istringstream stream(text.str());
  // Keeps just the lines that contain " = ", joined by commas; headings or blank lines in the file
  // are dropped.
  for (std::string line; std::getline(stream, line);)
    if (line.find(" = ") != std::string::npos) lines += (lines.empty() ? "" : ", ") + line;
  return lines.empty() ? "nothing stored yet" : lines;
}

class BarScene : public ZORKivGalleryScene {
 public:
  explicit BarScene(const std::string& i_assetBase) : ZORKivGalleryScene(i_assetBase) {
    _view->SetViewer(ZORKivDemoRouteView().get());
    _view->AddCurve(ZORKivDemoCableRoute().get());
    _AddRoot("View", _view.get());
    _BuildBar();
  }
  ~BarScene() override {
    // The emitter and then the editor are let go here, while the listener and the settings pages
    // still exist. Left to the members' reverse order of declaration, the pages and the listener
    // would go first.
    _emitter = nullptr;
    _editor = nullptr;
  }

  std::vector<ZORKivGalleryStep> Road() const override;

 private:
  void _BuildBar();
  void _AddPages(ZORIKivVisualisationBarManager& io_manager);
  void _Draw(ZORGalleryHtmlWriter& io_html) override;
  // Empties the listener and returns all that it heard since the last call, while _heard keeps the
  // last six entries for _Draw. With 5 entries kept and 3 new ones, _heard grows to 8 and loses
  // its first 2; the returned text still names all 3.
  std::string _TakeHeard() override {
    std::string joined;
    for (const std::string& entry : _listener->heard) {
      joined += (joined.empty() ? "" : ", ") + entry;
      _heard.push_back(entry);
    }
    _listener->heard.clear();
    if (_heard.size() > 6) _heard.erase(_heard.begin(), _heard.end() - 6);
    return joined.empty() ? "nothing" : joined;
  }

  ZORVar<ZORGallery3DView> _view = ZORNew<ZORGallery3DView>(nullptr, "View");
  ZORVar<ZORFrmEditor> _editor = ZORNew<ZORFrmEditor>("Cables.CATProduct");
  ZORElecVisuEventEmitter_var _emitter;
  ZORVar<BarListener> _listener = ZORNew<BarListener>();
  // Weak references: the scene does not keep the toolbar or the dialog alive, so each use goes
  // through Get(), which may give null.
  ZORWeakRef<ZORUXToolkitImmersiveMiniToolbar> _toolbar;
  ZORWeakRef<ZORVidFraWindow> _dialog;
  std::vector<ZORVar<ZORKivGallerySettingsPage>> _pages;
  std::vector<std::string> _heard;
};

void BarScene::_BuildBar() {
  ZORIKivVisualisationBarManager_var manager(_editor.get());
  // Without the manager interface on the editor no bar is built: toolbar, dialog and emitter stay
  // null, and "Bar" and "Settings" are not added as roots.
  if (!manager) return;
  // Both snapshots must be taken before CreateBar. The scene gets no toolbar or dialog back from
  // that call, so it finds them below as what has appeared since.
  const auto toolbars = Toolbars();
  const auto windows = ZORDialogInspector::GetLiveWindows();
  manager->CreateBar(ZORUnicodeString("ZORKivDemoBar"), Ids({"ZORKivDemoFilters", "ZORKivDemoTools"}),
                     Ids({"ShowWireFilter", "ShowBundleFilter", "ShowSegmentFillingRatioFilter", "ElecVisuSettings"}));
  _AddPages(*manager);
  _emitter = ZORElecVisuEventEmitter_var::Adopt(manager->GetEventEmitter());
  // Listening starts after the bar and its pages are set up, so the listener reports what happens
  // from here on and not what their making may have raised.
  if (_emitter) _listener->ListenTo(_emitter.get());
  // Takes the first new toolbar, and below the first new window. A change that makes CreateBar or
  // _AddPages open another window earlier would put the wrong one under "Settings".
  if (const auto added = Added(toolbars, Toolbars()); !added.empty()) _toolbar = added.front();
  if (const auto added = Added(windows, ZORDialogInspector::GetLiveWindows()); !added.empty()) _dialog = added.front();
  _AddRoot("Bar", _toolbar.Get());
  _AddRoot("Settings", _dialog.Get());
}

void BarScene::_AddPages(ZORIKivVisualisationBarManager& io_manager) {
  auto routing = ZORNew<ZORKivGallerySettingsPage>(nullptr, "Routing");
  routing->AddCheck("ShowCableEnds", "Show the cable ends", 1);
  routing->AddField("Clearance", "25 mm");
  auto colours = ZORNew<ZORKivGallerySettingsPage>(nullptr, "Colours");
  colours->AddCheck("ColourByHarness", "Colour the cables by harness", 0);
  colours->AddCheck("HighlightFiltered", "Highlight what the filters keep", 1);
  // The last argument is part of the widget paths that Road uses: "colours" is found again in
  // "Settings/coloursTabPage/Colours/ColourByHarness". Rename it here and the road's clicks miss
  // their widget.
  io_manager.AddSettingsPage(ZORIKivVisualisationBarSettings_var(routing.get()), "Routing", "routing");
  io_manager.AddSettingsPage(ZORIKivVisualisationBarSettings_var(colours.get()), "Colours", "colours");
  // The scene holds on to the pages so that _Draw can tell what each one has applied, apart from
  // what its check boxes show at the moment.
  _pages = {routing, colours};
}

void BarScene::_Draw(ZORGalleryHtmlWriter& io_html) {
  io_html.Open("div").Attr("class", "zg-scene zg-scene-bar");
  io_html.Open("div").Attr("class", "zg-stage3d").Raw(_Paint(_view.get()));
  // The overlay lies inside the 3D stage, so the bar is drawn over the view. The first Close ends
  // the overlay, the second the stage.
  io_html.Open("div").Attr("class", "zg-overlay").Raw(_Paint(_toolbar.Get())).Close().Close();
  // The dialog is painted while it exists and is visible, so it appears after the Settings act and
  // goes from the page once Cancel has hidden it.
  if (ZORVidFraWindow* dialog = _dialog.Get(); dialog && dialog->GetVisibleFlag())
    io_html.Open("div").Attr("class", "zg-floating").Raw(_Paint(dialog)).Close();
  std::string heard;
  for (const std::string& entry : _heard) heard += (heard.empty() ? "" : ", ") + entry;
  _Tell(io_html, "The application heard lately", heard.empty() ? "nothing yet" : heard);
  _Tell(io_html, "The preference file holds", ReadPreferences());
  for (const auto& page : _pages) _Tell(io_html, ZORStr(page->GetName()) + " page, applied", page->Applied());
  io_html.Close();
}

// The steps build on each other and must be played in order: Settings has to open the dialog
// before its tabs can be switched, and Apply has to store the checked option so that Cancel can
// bring it back. Paths start with the root names given in _BuildBar, and tab index 1 is the
// Colours page, the second one added.
std::vector<ZORKivGalleryStep> BarScene::Road() const {
  const std::string content = "Settings/ZORKivElecVisuSettingsPanelContent";
  return {
      {"The user checks Wires in the bar: the toggle is saved in the preference file, then the application "
       "hears ActionChecked.",
       {{"toolbar", "Bar", "ShowWireFilter"}}},
      {"The user checks Bundles too.", {{"toolbar", "Bar", "ShowBundleFilter"}}},
      {"Settings opens the settings dialog, with the application's two pages as tabs.",
       {{"toolbar", "Bar", "ElecVisuSettings"}}},
      {"The user switches to the Colours page and checks its first option.",
       {{"switchTab", content + "/ElecVisuTabs", "", 1}, {"click", "Settings/coloursTabPage/Colours/ColourByHarness"}}},
      {"Apply applies both pages, and the application hears ActionSettingsChanged.",
       {{"press", content + "/ApplyButton"}}},
      {"The user unchecks the option again and presses Cancel: the pages are cancelled (the option comes back "
       "as applied) and the dialog hides.",
       {{"click", "Settings/coloursTabPage/Colours/ColourByHarness"}, {"press", content + "/CancelButton"}}}};
}

}  // namespace

std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeBarScene(const std::string& i_assetBase) {
  return std::make_unique<BarScene>(i_assetBase);
}
