// The states of toolbar elements as one line of text, shared by the tests
// and the session program: "ShowWireFilter+ ShowBundleFilter- Ratio-(off)",
// checked (+) or not (-), and (off) for a disabled element.
#pragma once

#include <string>
#include <vector>

#include "ZORUXToolkitImmersiveMiniToolbar.h"

inline std::string ZORVisuStatesText(const ZORUXToolkitImmersiveMiniToolbar* i_toolbar,
                                     const std::vector<const char*>& i_ids) {
  std::string text;
  for (const char* id : i_ids) {
    if (!text.empty()) text += " ";
    text += std::string(id) + (i_toolbar->IsElementChecked(id) ? "+" : "-");
    if (!i_toolbar->IsElementEnabled(id)) text += "(off)";
  }
  return text;
}
