// ZORKivGalleryPlayer: plays a user's act on the stand-in, through the same
// user-simulation calls that the tests and the demo make (press, click,
// type, the rows of a list, a tab, a window's close button, a popup's
// outside, a toolbar action, a handle's drag in the 3D view).
//
// This is the one place of the gallery that calls the user simulation, so
// that every act of the page reaches the components as a user's act does
// in the host: through the control's events and the template's bindings.
//
// The act's path names a root and then the widgets down the command tree
// (each step a child's name, or "#" and its index), as the renderer wrote
// it in the page.
#pragma once

#include <map>
#include <string>

#include "ZORKivGalleryAct.h"

class ZORBaseUnknown;

class ZORKivGalleryPlayer {
 public:
  using Roots = std::map<std::string, ZORBaseUnknown*, std::less<>>;

  // Plays i_act; sets o_outcome's found and taken.
  static void Play(const ZORKivGalleryAct& i_act, const Roots& i_roots, ZORKivGalleryOutcome& o_outcome);
  // The object at a path, or null.
  static ZORBaseUnknown* Find(const std::string& i_path, const Roots& i_roots);
};
