// ZORKivGalleryPages: the gallery's HTML pages around the scenes' states:
// the index of the components, the live page of one component (its state
// comes from the server, see gallery.js) and the static page of one
// component (the states of its road before and after each act, with the
// events the application heard).
//
// Live pages take their assets from "/assets/", static pages from the
// folder "assets/" beside them. Pages run no inline script, so that the
// server can forbid any (Content-Security-Policy).
#pragma once

#include <string>
#include <vector>

#include "ZORKivGalleryAct.h"
#include "ZORKivGalleryScene.h"

// One step of a road as it was played.
struct ZORKivGalleryPlayedStep {
  std::string told;
  std::string before;
  std::string after;
  std::vector<std::pair<ZORKivGalleryAct, ZORKivGalleryOutcome>> acts;
};

std::string ZORKivGalleryIndexPage(bool i_live);
std::string ZORKivGalleryLivePage(const ZORKivGallerySceneInfo& i_scene);
std::string ZORKivGalleryStaticPage(const ZORKivGallerySceneInfo& i_scene, const std::string& i_initial,
                                    const std::vector<ZORKivGalleryPlayedStep>& i_steps);
// An act as a person reads it: "type \"panel\" into Grid/Popup/Values/FilterPopupFilterEditor".
std::string ZORKivGalleryDescribe(const ZORKivGalleryAct& i_act);
// An outcome as a person reads it: "heard: ListUpdated" or "refused by the control".
std::string ZORKivGalleryDescribe(const ZORKivGalleryOutcome& i_outcome);
