// ZORKivGalleryScene: one component of the library set up on the stand-in
// as an application sets it up, drawn by the gallery's renderer, and acted
// on by the user's acts.
//
// A scene builds its component and the application around it (what the
// application does on the component's events: fill a popup, filter rows,
// move a handle to a typed length), names its roots for the renderer and
// the player, and tells what the application heard. Render gives the
// scene's state as HTML; Play plays one act of the user and gives what the
// application heard meanwhile; Road gives the scripted acts of the static
// site, those of the demo's road for the same component.
//
// Scenes are made through ZORKivGalleryScenes(), one per page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZORGalleryHtml.h"
#include "ZORGalleryRenderer.h"
#include "ZORKivDemoEventLog.h"
#include "ZORKivGalleryAct.h"
#include "ZORKivGalleryPlayer.h"

class ZORKivGalleryScene {
 public:
  explicit ZORKivGalleryScene(const std::string& i_assetBase);
  virtual ~ZORKivGalleryScene();
  ZORKivGalleryScene(const ZORKivGalleryScene&) = delete;
  ZORKivGalleryScene& operator=(const ZORKivGalleryScene&) = delete;

  std::string Render();
  ZORKivGalleryOutcome Play(const ZORKivGalleryAct& i_act);
  virtual std::vector<ZORKivGalleryStep> Road() const = 0;

 protected:
  void _AddRoot(const std::string& i_name, ZORBaseUnknown* i_root);
  // The scene's state: its roots drawn where the scene places them.
  virtual void _Draw(ZORGalleryHtmlWriter& io_html) = 0;
  // What the application did after an act (its own reading of the state).
  virtual void _AfterAct() {}
  // What the application heard since the last call ("nothing" when nothing).
  virtual std::string _TakeHeard() { return _log->Take(); }
  std::string _Paint(ZORBaseUnknown* i_object) { return _renderer.Render(i_object); }
  // The path of a widget, as the page names it.
  std::string _PathOf(ZORBaseUnknown* i_object) const;
  // A line of what the application reads back, shown under the component.
  static void _Tell(ZORGalleryHtmlWriter& io_html, const std::string& i_label, const std::string& i_text);

  ZORVar<ZORKivDemoEventLog> _log = ZORNew<ZORKivDemoEventLog>();

 private:
  ZORGalleryRenderer _renderer;
  ZORKivGalleryPlayer::Roots _roots;
};

// The entries of "A, B, B, B, C" with repeats counted: "A, B x3, C" (with
// the multiplication sign).
std::string ZORKivGalleryCountRepeats(const std::string& i_heard);

struct ZORKivGallerySceneInfo {
  const char* name;     // in addresses and file names ("chooser")
  const char* title;    // "Two-list chooser"
  const char* summary;  // one sentence of what the page shows
  std::function<std::unique_ptr<ZORKivGalleryScene>(const std::string& i_assetBase)> make;
};

// Every scene of the gallery, in the order of the demo's roads.
const std::vector<ZORKivGallerySceneInfo>& ZORKivGalleryScenes();
const ZORKivGallerySceneInfo* ZORKivGalleryFindScene(std::string_view i_name);

std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeFilterScene(const std::string& i_assetBase);
std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeTweakerScene(const std::string& i_assetBase);
std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeCurveScene(const std::string& i_assetBase);
std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeChooserScene(const std::string& i_assetBase);
std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeBarScene(const std::string& i_assetBase);
