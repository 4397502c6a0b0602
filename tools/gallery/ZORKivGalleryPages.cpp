/*
 * Writes the gallery's pages as one stream of HTML through a writer whose calls nest: Open starts
 * an element and Close ends the innermost one still open. The index, live and static pages first
 * call OpenPage, which leaves main open, then add their own sections and hand back the text with
 * Take. The static page sets prepared states side by side with the acts between them put into
 * words, while the live page leaves an empty stage and event list. The table of scenes supplies
 * the links, in the same order on every page.
 */
#include "ZORKivGalleryPages.h"

#include "ZORGalleryHtml.h"

namespace {

// The head of every page and the top bar with the components' links.
void OpenPage(ZORGalleryHtmlWriter& io_html, const std::string& i_title, const std::string& i_mode, bool i_live,
              const std::string& i_scene) {
  // A live component page sits under /c/, where a relative address would resolve to /c/assets/, so
  // live addresses start at the root. Static pages lie in one folder and link relative to it.
  const std::string assets = i_live ? "/assets/" : "assets/";
  io_html.Raw("<!DOCTYPE html>\n").Open("html").Attr("lang", "en").Open("head");
  io_html.Open("meta").Attr("charset", "utf-8").CloseVoid();
  io_html.Open("meta").Attr("name", "viewport").Attr("content", "width=device-width, initial-scale=1").CloseVoid();
  io_html.Element("title", "", i_title + " \u00b7 ZORKivCommonUI gallery");
  io_html.Open("link").Attr("rel", "stylesheet").Attr("href", assets + "gallery.css").CloseVoid();
  // The deferred script runs after the document is parsed, so it can find elements that come later
  // in the body. The first Close ends script, the second ends head.
  io_html.Open("script").Attr("src", assets + "gallery.js").Flag("defer", true).Close().Close();
  io_html.Open("body").Attr("data-mode", i_mode).Attr("data-scene", i_scene);
  io_html.Open("header").Attr("class", "zg-top");
  io_html.Open("a").Attr("class", "zg-brand").Attr("href", i_live ? "/" : "index.html");
  io_html.Text("ZORKivCommonUI gallery").Close().Open("nav");
  for (const ZORKivGallerySceneInfo& scene : ZORKivGalleryScenes()) {
    io_html.Open("a").Attr("href", i_live ? "/c/" + std::string(scene.name) : std::string(scene.name) + ".html");
    // Compares text, not pointers, since i_scene is a std::string. The page's own link is the one
    // marked as current.
    if (i_scene == scene.name) io_html.Attr("aria-current", "page");
    io_html.Text(scene.title).Close();
  }
  // Ends nav and header. Main stays open for the caller, so a caller must balance its own elements
  // or later sections land inside them.
  io_html.Close().Close().Open("main").Attr("class", "zg-main");
}

void Intro(ZORGalleryHtmlWriter& io_html, const ZORKivGallerySceneInfo& i_scene, const char* i_how) {
  io_html.Open("section").Attr("class", "zg-intro").Element("h1", "", i_scene.title);
  io_html.Element("p", "", i_scene.summary).Element("p", "zg-how", i_how).Close();
}

// i_state is finished markup and goes in through Raw; passing plain text here would have it read
// as HTML. The inert flag keeps the widgets of a snapshot from taking clicks or focus, as nothing
// would answer them.
void State(ZORGalleryHtmlWriter& io_html, const char* i_caption, const std::string& i_state) {
  io_html.Open("figure").Attr("class", "zg-figure").Element("figcaption", "", i_caption);
  io_html.Open("div").Attr("class", "zg-state").Flag("inert", true).Raw(i_state).Close().Close();
}

}  // namespace

// Puts the sentence together in a fixed order: kind, what is particular to that kind, index, path.
// A kind of clickRow with index 2 on Chooser/List gives "clickRow 2 of Chooser/List". A negative
// index means the act has none and is left out, while 0 is a real row or tab and is written.
std::string ZORKivGalleryDescribe(const ZORKivGalleryAct& i_act) {
  std::string text = i_act.kind;
  if (i_act.kind == "type") text += " \"" + i_act.text + "\" into";
  if (i_act.kind == "toolbar") text += " action " + i_act.text + " of";
  if (i_act.index >= 0) text += " " + std::to_string(i_act.index) + " of";
  if (i_act.kind == "drag")
    text += " from (" + ZORGalleryNumber(i_act.fromX) + ", " + ZORGalleryNumber(i_act.fromY) + ") to (" +
            ZORGalleryNumber(i_act.toX) + ", " + ZORGalleryNumber(i_act.toY) + ") of";
  return text + " " + i_act.path;
}

// A missing widget ends the text at once. Otherwise failed checks are added to either result, so a
// refused act still shows the checks that failed during it. What was heard is written just for an
// act that was taken.
std::string ZORKivGalleryDescribe(const ZORKivGalleryOutcome& i_outcome) {
  if (!i_outcome.found) return "no such widget";
  std::string text = i_outcome.taken ? "heard: " + i_outcome.heard : "refused by the control";
  if (!i_outcome.checks.empty()) text += " (failed checks: " + i_outcome.checks + ")";
  return text;
}

std::string ZORKivGalleryIndexPage(bool i_live) {
  ZORGalleryHtmlWriter html;
  OpenPage(html, "Components", "index", i_live, "");
  html.Open("section").Attr("class", "zg-intro").Element("h1", "", "The components of ZORKivCommonUI");
  html.Element("p", "",
               "Each page shows one component built by the library on the host stand-in and drawn from its "
               "widgets' own state. " +
                   std::string(i_live ? "Use it with the mouse and the keyboard: each act is played on the stand-in "
                                        "as a user's act, and the events the application hears are listed beside it."
                                      : "Each page plays the demo's road of the component, act by act."));
  html.Close().Open("ul").Attr("class", "zg-cards");
  // The addresses follow the same rule as those in OpenPage: /c/filter when live, filter.html when
  // static. Change both places together.
  for (const ZORKivGallerySceneInfo& scene : ZORKivGalleryScenes()) {
    html.Open("li").Open("a").Attr("href",
                                   i_live ? "/c/" + std::string(scene.name) : std::string(scene.name) + ".html");
    html.Element("strong", "", scene.title).Element("span", "", scene.summary).Close().Close();
  }
  return html.Take();
}

std::string ZORKivGalleryLivePage(const ZORKivGallerySceneInfo& i_scene) {
  ZORGalleryHtmlWriter html;
  OpenPage(html, i_scene.title, "live", true, i_scene.name);
  Intro(html, i_scene, "Live: every click and key goes to the stand-in; a new session starts at each page load.");
  html.Open("div").Attr("class", "zg-live");
  html.Open("div").Attr("id", "zg-stage").Attr("class", "zg-stage").Text("Starting a session\u2026").Close();
  html.Open("aside").Attr("class", "zg-events").Attr("aria-label", "Events");
  // Closes the list and the aside; the list starts empty under its own id, as does the stage's id
  // above.
  html.Element("h2", "", "Events heard").Open("ol").Attr("id", "zg-events").Close().Close();
  return html.Take();
}

std::string ZORKivGalleryStaticPage(const ZORKivGallerySceneInfo& i_scene, const std::string& i_initial,
                                    const std::vector<ZORKivGalleryPlayedStep>& i_steps) {
  ZORGalleryHtmlWriter html;
  OpenPage(html, i_scene.title, "static", false, i_scene.name);
  Intro(html, i_scene,
        "The demo's road, played act by act: the state before and after each step, and what the "
        "application heard.");
  html.Open("section").Attr("class", "zg-step");
  html.Element("h2", "", "As the application builds it");
  State(html, "Start", i_initial);
  html.Close();
  // Raised before use, so the first step is headed "Step 1".
  int number = 0;
  for (const ZORKivGalleryPlayedStep& step : i_steps) {
    html.Open("section").Attr("class", "zg-step").Element("h2", "", "Step " + std::to_string(++number));
    html.Element("p", "zg-told", step.told).Open("div").Attr("class", "zg-pair");
    State(html, "Before", step.before);
    State(html, "After", step.after);
    // Ends the pair of states, then lists the step's acts under it in the order they were played.
    // A step without acts still gets its empty list.
    html.Close().Open("ul").Attr("class", "zg-heard");
    for (const auto& [act, outcome] : step.acts) {
      html.Open("li").Element("code", "", ZORKivGalleryDescribe(act));
      html.Element("span", "", ZORKivGalleryDescribe(outcome)).Close();
    }
    // Ends the list and then the step's section, so that the next step begins beside this one and
    // not within it.
    html.Close().Close();
  }
  return html.Take();
}
