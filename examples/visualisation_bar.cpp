// The visualisation filter bar of an editor: the application asks the
// editor for its bar manager, builds the bar from its toolkit definition
// (ExampleCableBar.uxtoolkit, on the resource path) and hears what the
// user toggles; every toggle is stored in the user's preferences first.
//
// Run with ZOR_RESOURCE_PATH naming examples/resources and XDG_CONFIG_HOME
// a folder of its own (the preferences go there); ctest does so. The user
// is played with the stand-in's ZORUXToolkitUser.
#include <cstdio>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORFrmEditor.h"
#include "ZORIKivVisualisationBarManager.h"
#include "ZORSYPEventHandler.h"
#include "ZORUXToolkitUser.h"

namespace {

// The application's side: it shows or hides the wires as the user asks.
class CableView : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(CableView)
 public:
  void OnChecked(ZORBaseUnknown*, ZORSYPEventArgs* i_args) { Heard("shows", i_args); }
  void OnUnchecked(ZORBaseUnknown*, ZORSYPEventArgs* i_args) { Heard("hides", i_args); }
  std::string heard;

 private:
  void Heard(const char* i_act, ZORSYPEventArgs* i_args) {
    auto* args = ZORSysDynamicCast<ZORElecVisuSYPEventArgs>(i_args);
    heard += std::string(heard.empty() ? "" : ", ") + i_act + " " + (args ? args->GetElementId().CastToCharPtr() : "?");
  }
};
ZOR_IMPLEMENT_CLASS(CableView, ZORBaseUnknown, "ZORNull")

ZORListValZORUnicodeString Ids(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString ids;
  for (const char* id : i_ids) ids.Append(ZORUnicodeString(id));
  return ids;
}

}  // namespace

int main() {
  auto view = ZORNew<CableView>();
  bool toggled = false;
  {
    auto editor = ZORNew<ZORFrmEditor>("Cables.CATProduct");
    ZORIKivVisualisationBarManager_var manager(editor.get());
    if (!manager || FAILED(manager->CreateBar("ExampleCableBar", Ids({"ExampleFilters"}),
                                              Ids({"ShowWireFilter", "ShowBundleFilter"})))) {
      std::fprintf(stderr, "the bar was not built (is ExampleCableBar.uxtoolkit on ZOR_RESOURCE_PATH?)\n");
      return 1;
    }
    ZORElecVisuEventEmitter_var emitter = ZORElecVisuEventEmitter_var::Adopt(manager->GetEventEmitter());
    emitter->AddHandler(ZORElecVisuEventEmitter::ActionChecked(),
                        ZORSYPEventHandler::Create(view.get(), &CableView::OnChecked), 0);
    emitter->AddHandler(ZORElecVisuEventEmitter::ActionUnchecked(),
                        ZORSYPEventHandler::Create(view.get(), &CableView::OnUnchecked), 0);
    // The user clicks the wire filter twice: on, then off again.
    if (auto* bar = ZORUXToolkitUser::FindShownToolbar("ShowWireFilter"))
      toggled = ZORUXToolkitUser::ClickAction(*bar, "ShowWireFilter") &&
                ZORUXToolkitUser::ClickAction(*bar, "ShowWireFilter");
  }
  ZORDelayedDestruction::Flush();
  std::printf("the application heard: %s\n", view->heard.c_str());
  return toggled && view->heard == "shows ShowWireFilter, hides ShowWireFilter" ? 0 : 1;
}
