// zor-visu-session: one session of an application that shows the test
// visualisation bar in an editor, as the road test's second process.
//
//   zor-visu-session [--click <element id>]...
//
// It builds the bar with the test bar's two groups and four actions, clicks
// the elements given (as the user would), and prints what it found:
//   created=<CreateBar result>
//   states=<each element: + checked, - unchecked, (off) disabled>
//   checks=<what the check log received, ';' between entries>
// then ends its session: the editor and everything it made are released.
// The preference folder is the environment's (XDG_CONFIG_HOME), the test
// bar's definition is found on ZOR_RESOURCE_PATH.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORFrmEditor.h"
#include "ZORIKivVisualisationBarManager.h"
#include "ZORUXToolkitUser.h"
#include "ZORVisuStatesText.h"

int main(int argc, char** argv) {
  std::vector<std::string> clicks;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::strcmp(argv[i], "--click") == 0) clicks.emplace_back(argv[i + 1]);
  HRESULT created = E_FAIL;
  std::string states;
  {
    const auto editor = ZORNew<ZORFrmEditor>("Session");
    ZORIKivVisualisationBarManager_var manager(editor.get());
    if (!manager) return 2;
    created =
        manager->CreateBar("ElecVisuTestBar", {"ElecVisuFilters", "ElecVisuTools"},
                           {"ShowSegmentFillingRatioFilter", "ShowWireFilter", "ShowBundleFilter", "ElecVisuSettings"});
    // The user finds the bar on screen by one of its actions.
    ZORUXToolkitImmersiveMiniToolbar* toolbar = ZORUXToolkitUser::FindShownToolbar("ShowWireFilter");
    for (const auto& id : clicks)
      if (toolbar) ZORUXToolkitUser::ClickAction(*toolbar, id.c_str());
    if (toolbar)
      states = ZORVisuStatesText(toolbar, {"ElecVisuFilters", "ShowSegmentFillingRatioFilter", "ShowWireFilter",
                                           "ElecVisuTools", "ShowBundleFilter"});
  }
  ZORDelayedDestruction::Flush();
  std::printf("created=%d\nstates=%s\nchecks=%s\n", static_cast<int>(created), states.c_str(),
              ZORCheckLog::Expressions().c_str());
  return SUCCEEDED(created) ? 0 : 1;
}
