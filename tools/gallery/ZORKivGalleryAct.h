// ZORKivGalleryAct: one act of the user on a component, as the page sends
// it (or as a scripted road of the static site plays it), and what came of
// it.
//
// Kinds, each played by the stand-in's user simulation on the widget at
// the act's path (see ZORKivGalleryPlayer): press, click, rightClick,
// type (text), return, escape, clickRow / ctrlClickRow / doubleClickRow /
// pressRow (index: the row), switchTab (index: the page), close,
// clickOutside, toolbar (text: the element id), drag (from and to: mouse
// positions in the pixels of the 3D view's support).
#pragma once

#include <string>
#include <vector>

struct ZORKivGalleryAct {
  ZORKivGalleryAct() = default;
  ZORKivGalleryAct(std::string i_kind, std::string i_path, std::string i_text = std::string(), int i_index = -1)
      : kind(std::move(i_kind)), path(std::move(i_path)), text(std::move(i_text)), index(i_index) {}

  std::string kind;
  std::string path;
  std::string text;
  int index = -1;
  double fromX = 0.0, fromY = 0.0, toX = 0.0, toY = 0.0;
};

// What an act did: whether its widget was found and the control took it
// (a control refuses an act the user cannot make: a disabled button, a
// typed length beyond the limits), what the application heard, and the
// failed internal checks of the stand-in meanwhile.
struct ZORKivGalleryOutcome {
  bool found = false;
  bool taken = false;
  std::string heard;
  std::string checks;
};

// One step of a scripted road: what the user does, told as the demo tells
// it, and the acts that play it (typing a text and pressing Return are two).
struct ZORKivGalleryStep {
  std::string told;
  std::vector<ZORKivGalleryAct> acts;
};
