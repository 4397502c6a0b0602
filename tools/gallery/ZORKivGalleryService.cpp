/*
 * Decides what a gallery request gets, without touching sockets. Handle checks the host first,
 * then passes page and asset reads to _Get; for a POST it checks the origin, takes the lock and
 * opens a session or plays an act. Opening returns an id with the first rendering; a later act
 * names that id, is validated in full before it is played, and returns the new rendering. The lock
 * guards the sessions and their scenes, which the reads do not use.
 */
#include "ZORKivGalleryService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ZORKivGalleryAssets.h"
#include "ZORKivGalleryJson.h"
#include "ZORKivGalleryPages.h"

namespace {

// A kind must match one of these exactly, letter case included, before a scene gets to see the
// act.
const char* const kKinds[] = {"press",     "click",    "rightClick",   "type",           "return",
                              "escape",    "clickRow", "ctrlClickRow", "doubleClickRow", "pressRow",
                              "switchTab", "close",    "clickOutside", "toolbar",        "drag"};

ZORKivGalleryResponse Answer(int i_status, std::string i_type, std::string i_body) {
  return {i_status, std::move(i_type), std::move(i_body)};
}

ZORKivGalleryResponse Error(int i_status, std::string_view i_message) {
  return Answer(i_status, "application/json", ZORKivGalleryJsonObject().Text("error", i_message).Str());
}

// A missing parameter and an empty one read the same.
std::string Param(const ZORKivGalleryRequest& i_request, const std::string& i_name) {
  const auto found = i_request.params.find(i_name);
  return found == i_request.params.end() ? std::string() : found->second;
}

// Empty text succeeds and leaves o_value alone, so the caller sets the default beforehand.
// Otherwise the whole text must be one finite number: "12px" fails on its tail, and "inf" parses
// but is refused by isfinite.
bool ReadNumber(const std::string& i_text, double& o_value) {
  if (i_text.empty()) return true;
  const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), o_value);
  return error == std::errc() && end == i_text.data() + i_text.size() && std::isfinite(o_value);
}

// The act of a form, or an error text.
std::string ReadAct(const ZORKivGalleryRequest& i_request, ZORKivGalleryAct& o_act) {
  // The fields are filled before they are checked, so o_act may be used only when the returned
  // text is empty.
  o_act.kind = Param(i_request, "kind");
  o_act.path = Param(i_request, "path");
  o_act.text = Param(i_request, "text");
  if (std::find(std::begin(kKinds), std::end(kKinds), o_act.kind) == std::end(kKinds)) return "unknown act";
  if (o_act.path.size() > ZORKivGalleryService::kMaxPathLength) return "path too long";
  if (o_act.text.size() > ZORKivGalleryService::kMaxTextLength) return "text too long";
  // -1 stands when no index is given. The range is checked before the cast because converting a
  // double that int cannot hold is undefined; a fraction is cut off, so 2.7 becomes 2.
  double index = -1.0;
  if (!ReadNumber(Param(i_request, "index"), index) || index < -1.0 || index > 1e6) return "bad index";
  o_act.index = static_cast<int>(index);
  // A coordinate left out keeps the value that the act was constructed with.
  if (!ReadNumber(Param(i_request, "fromX"), o_act.fromX) || !ReadNumber(Param(i_request, "fromY"), o_act.fromY) ||
      !ReadNumber(Param(i_request, "toX"), o_act.toX) || !ReadNumber(Param(i_request, "toY"), o_act.toY))
    return "bad position";
  return std::string();
}

// The whole rest after the name is compared, not just its end: with port 8080, "localhost:8080"
// leaves ":8080" and passes, while "localhostx:8080" leaves "x:8080" and fails.
bool IsLoopbackName(std::string_view i_host, int i_port, std::string_view i_name) {
  if (i_host.substr(0, i_name.size()) != i_name) return false;
  const std::string_view rest = i_host.substr(i_name.size());
  return rest == ":" + std::to_string(i_port) || (rest.empty() && i_port == 80);
}

}  // namespace

bool ZORKivGalleryService::IsAllowedHost(std::string_view i_host) const {
  return IsLoopbackName(i_host, _port, "127.0.0.1") || IsLoopbackName(i_host, _port, "localhost");
}

bool ZORKivGalleryService::IsAllowedOrigin(std::string_view i_origin) const {
  return i_origin.rfind("http://", 0) == 0 && IsAllowedHost(i_origin.substr(7));
}

ZORKivGalleryResponse ZORKivGalleryService::Handle(const ZORKivGalleryRequest& i_request) {
  if (!IsAllowedHost(i_request.host)) return Answer(403, "text/plain; charset=utf-8", "unknown host\n");
  if (i_request.method == "GET" || i_request.method == "HEAD") return _Get(i_request.path);
  if (i_request.method != "POST") return Answer(405, "text/plain; charset=utf-8", "method not allowed\n");
  // A POST without an Origin passes, since clients other than browsers commonly send none.
  if (!i_request.origin.empty() && !IsAllowedOrigin(i_request.origin)) return Error(403, "foreign origin");
  // Held until the answer is complete: the scene pointer that Find returns is good only while no
  // other request can drop its session.
  const std::lock_guard<std::mutex> standIn(_lock);
  if (i_request.path == "/api/session") return _OpenSession(i_request);
  if (i_request.path == "/api/act") return _Act(i_request);
  return Error(404, "no such address");
}

ZORKivGalleryResponse ZORKivGalleryService::_Get(const std::string& i_path) {
  const std::string html = "text/html; charset=utf-8";
  if (i_path == "/" || i_path == "/index.html") return Answer(200, html, ZORKivGalleryIndexPage(true));
  // An unknown scene name falls through to the 404 at the end.
  if (i_path.rfind("/c/", 0) == 0)
    if (const ZORKivGallerySceneInfo* scene = ZORKivGalleryFindScene(std::string_view(i_path).substr(3)))
      return Answer(200, html, ZORKivGalleryLivePage(*scene));
  if (i_path.rfind("/assets/", 0) == 0) {
    const std::string name = i_path.substr(8);
    // Being found is not enough: an asset that is not marked as served gets the same 404 as a
    // missing one.
    if (const ZORKivGalleryAsset* asset = ZORKivGalleryFindAsset(name); asset && ZORKivGalleryIsServedAsset(name))
      return Answer(200, ZORKivGalleryMediaType(name), std::string(ZORKivGalleryAssetText(*asset)));
  }
  return Answer(404, "text/plain; charset=utf-8", "not found\n");
}

ZORKivGalleryResponse ZORKivGalleryService::_OpenSession(const ZORKivGalleryRequest& i_request) {
  const std::string id = _sessions.Open(Param(i_request, "scene"), "/assets/");
  // Open gives an empty id for an unknown scene, which ends in the 404 below.
  ZORKivGalleryScene* scene = id.empty() ? nullptr : _sessions.Find(id);
  if (!scene) return Error(404, "no such component");
  return Answer(200, "application/json",
                ZORKivGalleryJsonObject().Text("session", id).Text("html", scene->Render()).Str());
}

ZORKivGalleryResponse ZORKivGalleryService::_Act(const ZORKivGalleryRequest& i_request) {
  ZORKivGalleryScene* scene = _sessions.Find(Param(i_request, "session"));
  // Tested before the act is read, so a page whose session was dropped learns that rather than an
  // error about its form. Find has already made the session the most recent, even if the act is
  // then refused.
  if (!scene) return Error(410, "this page's session has ended");
  ZORKivGalleryAct act;
  if (const std::string error = ReadAct(i_request, act); !error.empty()) return Error(400, error);
  const ZORKivGalleryOutcome outcome = scene->Play(act);
  ZORKivGalleryJsonObject answer;
  answer.Flag("found", outcome.found).Flag("taken", outcome.taken).Text("heard", outcome.heard);
  // Rendered after Play, so the markup shows the state that the act left.
  answer.Text("checks", outcome.checks).Text("html", scene->Render());
  return Answer(200, "application/json", answer.Str());
}

void ZORKivGalleryService::Close() {
  // The lock makes this wait for a POST that is still being answered.
  const std::lock_guard<std::mutex> standIn(_lock);
  _sessions.Clear();
}
