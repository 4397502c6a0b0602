/*
 * Holds what the scenes share: the roots, the drawing and the playing of one act, together with
 * the table from which scenes are found and made. A derived scene registers its roots, which the
 * renderer draws and the player looks up under the same names. Play wraps each act so that its
 * outcome reports just what that act caused. The helpers at the end shorten the list of heard
 * events and look scenes up by name.
 */
#include "ZORKivGalleryScene.h"

#include <utility>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORGalleryCanvas.h"
#include "ZORKivGalleryAssets.h"

ZORKivGalleryScene::ZORKivGalleryScene(const std::string& i_assetBase) {
  _renderer.SetIcons(i_assetBase + "icons/", ZORKivGalleryIconNames());
  _renderer.SetLayoutSource([](std::string_view i_className) {
    // The layout is looked up by class name among the gallery's assets. A class without one gets
    // an empty text, not an error.
    const ZORKivGalleryAsset* layout = ZORKivGalleryFindAsset("layouts/" + std::string(i_className) + ".layout");
    return layout ? std::string(ZORKivGalleryAssetText(*layout)) : std::string();
  });
}

ZORKivGalleryScene::~ZORKivGalleryScene() = default;

// Both sides must know a root by the same name, or a path written in the page would not resolve
// when its act comes back. The map holds plain pointers and owns nothing, so the scene must keep
// its roots alive while acts can arrive.
void ZORKivGalleryScene::_AddRoot(const std::string& i_name, ZORBaseUnknown* i_root) {
  _roots[i_name] = i_root;
  _renderer.SetRoot(i_name, i_root);
}

std::string ZORKivGalleryScene::_PathOf(ZORBaseUnknown* i_object) const {
  return ZORGalleryCanvas(_renderer).PathOf(i_object);
}

std::string ZORKivGalleryScene::Render() {
  ZORGalleryHtmlWriter html;
  _Draw(html);
  return html.Take();
}

// The order matters. Old checks and events are dropped first, so that they are not laid to this
// act. The application's reaction and the delayed destructions run before the results are read, so
// what they cause is counted too. The last clearing keeps this act's checks from lingering. All of
// it also runs when the widget was not found.
ZORKivGalleryOutcome ZORKivGalleryScene::Play(const ZORKivGalleryAct& i_act) {
  ZORKivGalleryOutcome outcome;
  ZORCheckLog::Clear();
  _TakeHeard();
  ZORKivGalleryPlayer::Play(i_act, _roots, outcome);
  _AfterAct();
  ZORDelayedDestruction::Flush();
  outcome.heard = ZORKivGalleryCountRepeats(_TakeHeard());
  outcome.checks = ZORCheckLog::Expressions();
  ZORCheckLog::Clear();
  return outcome;
}

void ZORKivGalleryScene::_Tell(ZORGalleryHtmlWriter& io_html, const std::string& i_label, const std::string& i_text) {
  io_html.Open("p").Attr("class", "zg-app");
  io_html.Element("span", "zg-app-label", i_label).Element("span", "zg-app-text", i_text).Close();
}

namespace {

// The entries of a list joined by ", ", a comma inside parentheses kept in
// its entry ("PropertiesChanged(A, B)").
std::vector<std::string> Entries(const std::string& i_joined) {
  std::vector<std::string> entries;
  std::string current;
  int depth = 0;
  for (std::size_t at = 0; at < i_joined.size(); ++at) {
    const char c = i_joined[at];
    // Splits at depth 0 alone: "A, P(B, C), D" gives "A", "P(B, C)" and "D". A comma not followed
    // by a space stays in its entry. The parentheses are taken to be balanced.
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth == 0 && c == ',' && at + 1 < i_joined.size() && i_joined[at + 1] == ' ') {
      entries.push_back(std::exchange(current, std::string()));
      ++at;
      continue;
    }
    current += c;
  }
  if (!current.empty()) entries.push_back(current);
  return entries;
}

}  // namespace

// Counts neighbours, not totals, so the order of events is kept: "A, B, B, A" becomes "A, B ×2,
// A". An empty text stays empty.
std::string ZORKivGalleryCountRepeats(const std::string& i_heard) {
  std::string counted;
  const std::vector<std::string> entries = Entries(i_heard);
  for (std::size_t at = 0; at < entries.size();) {
    std::size_t next = at + 1;
    while (next < entries.size() && entries[next] == entries[at]) ++next;
    counted += (counted.empty() ? "" : ", ") + entries[at];
    if (next - at > 1) counted += " \u00d7" + std::to_string(next - at);
    at = next;
  }
  return counted;
}

// The table is built at the first call and lives until the program ends, so references and
// pointers into it stay valid. Each name serves as address, file name and lookup key, so it must
// be unique and fit for all three.
const std::vector<ZORKivGallerySceneInfo>& ZORKivGalleryScenes() {
  static const std::vector<ZORKivGallerySceneInfo> scenes = {
      {"filter", "Column filter",
       "A grid of cables with filterable column headers: the filter button opens the popup of the column's values, "
       "with check boxes and a text filter; closing it filters the rows.",
       ZORKivGalleryMakeFilterScene},
      {"tweakers", "Parameter tweakers",
       "The knowledge-parameter tweaker of a cable's length, narrowed by limits, and the string tweaker with its "
       "colour.",
       ZORKivGalleryMakeTweakerScene},
      {"curve", "Point on a cable route",
       "The 3D view of a cable route with the point-on-curve handle: drag the point along the route, or type its "
       "distance in the length editor.",
       ZORKivGalleryMakeCurveScene},
      {"chooser", "Two-list chooser",
       "The double list: pick entries on one side (click, ctrl-click) and press the exchange button, or "
       "double-click one entry.",
       ZORKivGalleryMakeChooserScene},
      {"bar", "Visualisation bar",
       "The editor's visualisation filter bar over its 3D view, whose toggles are the user's stored preferences, "
       "and its settings dialog.",
       ZORKivGalleryMakeBarScene},
  };
  return scenes;
}

// Compares the text of the names exactly and gives null for an unknown one, which the caller must
// check before using it.
const ZORKivGallerySceneInfo* ZORKivGalleryFindScene(std::string_view i_name) {
  for (const ZORKivGallerySceneInfo& scene : ZORKivGalleryScenes())
    if (i_name == scene.name) return &scene;
  return nullptr;
}
