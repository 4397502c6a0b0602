/*
 * Turns an act given as text into a call of the user simulation. Play resolves the path to an
 * object with Find, then Act picks a helper by the act's kind, and the helper tries the widget
 * types that can take such an act. A widget of another type, an unknown kind and a refusal by the
 * simulation all give false, so they look alike to the caller: found but not taken. The player
 * itself keeps no state between acts; it works on the roots it is handed.
 */
#include "ZORKivGalleryPlayer.h"

#include <algorithm>
#include <cmath>

#include "ZORDialogUser.h"
#include "ZORFrameUser.h"
#include "ZORGallery3DView.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitUser.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlButton.h"
#include "ZORVidCtlClickArea.h"
#include "ZORVidCtlListView.h"
#include "ZORVidCtlPopup.h"
#include "ZORVidCtlTab.h"
#include "ZORVidDialogWindow.h"
#include "ZORVidEditor.h"
#include "ZORVidFraWindow.h"
#include "ZORVidParameterEditor.h"
#include "ZORVidPushButton.h"
#include "ZORVisualizationUser.h"

namespace {

// A step such as "#12" asks for the child at index 12; other steps are looked up by name. At most
// six digits are accepted, so stoi sees no more than 999999 and cannot overflow. A step starting
// with "#" is never tried as a name, and a malformed one gives null.
ZORCommand* ChildAt(ZORCommand& i_father, const std::string& i_step) {
  if (i_step.empty() || i_step.front() != '#') return i_father.FindChild(i_step);
  const std::string digits = i_step.substr(1);
  if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return nullptr;
  return i_father.GetChild(std::stoi(digits));
}

template <class T>
T* As(ZORBaseUnknown* i_object) {
  return ZORSysDynamicCast<T>(i_object);
}

bool Press(ZORBaseUnknown* i_target) {
  if (auto* button = As<ZORVidPushButton>(i_target)) return ZORDialogUser::Press(*button);
  if (auto* button = As<ZORVidCtlButton>(i_target)) return ZORDialogUser::Press(*button);
  return false;
}

// A click area takes both buttons. A check box takes the left one alone, so a right click on it
// counts as refused and leaves it as it was.
bool Click(ZORBaseUnknown* i_target, bool i_right) {
  if (auto* area = As<ZORVidCtlClickArea>(i_target))
    return i_right ? ZORDialogUser::RightClick(*area) : ZORDialogUser::Click(*area);
  if (auto* box = As<ZORVidCheckBox>(i_target)) return !i_right && ZORDialogUser::Click(*box);
  return false;
}

bool Type(ZORBaseUnknown* i_target, const std::string& i_text) {
  if (auto* field = As<ZORVidEditor>(i_target)) return ZORDialogUser::Type(*field, ZORFromUtf8(i_text));
  if (auto* field = As<ZORVidParameterEditor>(i_target)) return ZORFrameUser::Type(*field, ZORFromUtf8(i_text));
  return false;
}

// An editor takes both keys. A parameter editor takes Return alone, so Escape on it gives false
// without a call to the simulation.
bool Key(ZORBaseUnknown* i_target, bool i_return) {
  if (auto* field = As<ZORVidEditor>(i_target))
    return i_return ? ZORDialogUser::PressReturn(*field) : ZORDialogUser::PressEscape(*field);
  if (auto* field = As<ZORVidParameterEditor>(i_target)) return i_return && ZORFrameUser::PressReturn(*field);
  return false;
}

bool Row(ZORBaseUnknown* i_target, const std::string& i_kind, int i_row) {
  auto* view = As<ZORVidCtlAbstractItemsView>(i_target);
  if (!view) return false;
  if (i_kind == "clickRow") return ZORDialogUser::ClickRow(*view, i_row);
  if (i_kind == "ctrlClickRow") return ZORDialogUser::CtrlClickRow(*view, i_row);
  if (i_kind == "doubleClickRow") return ZORDialogUser::DoubleClickRow(*view, i_row);
  // Act sends four kinds here and three are handled above, so what is left is pressRow. It needs a
  // list view, where the others accept any items view.
  auto* list = As<ZORVidCtlListView>(i_target);
  return list && ZORDialogUser::PressRow(*list, i_row);
}

bool Close(ZORBaseUnknown* i_target) {
  if (auto* window = As<ZORVidFraWindow>(i_target)) return ZORDialogUser::CloseByUser(*window);
  if (auto* window = As<ZORVidDialogWindow>(i_target)) return ZORDialogUser::Close(*window);
  return false;
}

// A drag of the handle in the 3D view that holds it, one move per 12 pixels
// (at least one, at most 24), as the view sends its mouse moves.
bool Drag(ZORBaseUnknown* i_target, const ZORKivGalleryAct& i_act) {
  auto* handle = As<ZORV3DCtlHandleTranslation>(i_target);
  ZORCommand* father = handle ? handle->GetFather() : nullptr;
  while (father && !As<ZORGallery3DView>(father)) father = father->GetFather();
  auto* view = As<ZORGallery3DView>(father);
  if (!handle || !view || !view->GetViewer()) return false;
  // Measures the drag to choose its number of moves. A length of 5 gives 0, raised to 1; 100 gives
  // 8; 600 gives 50, cut to 24.
  const double distance = std::hypot(i_act.toX - i_act.fromX, i_act.toY - i_act.fromY);
  // A NaN or infinite coordinate makes the length not finite, and the drag is refused before
  // anything moves.
  if (!std::isfinite(distance)) return false;
  const int steps = std::clamp(static_cast<int>(distance / 12.0), 1, 24);
  return ZORVisualizationUser::DragByUser(*handle, view->GetViewer(),
                                          ZORMathPoint2Df(float(i_act.fromX), float(i_act.fromY)),
                                          ZORMathPoint2Df(float(i_act.toX), float(i_act.toY)), steps);
}

// The kinds are the words an act carries, matched exactly, case included. A new kind needs a
// branch here, and one in ZORKivGalleryDescribe if it has details to tell. The index goes on
// unchecked to the simulation call.
bool Act(ZORBaseUnknown* i_target, const ZORKivGalleryAct& i_act) {
  const std::string& kind = i_act.kind;
  if (kind == "press") return Press(i_target);
  if (kind == "click" || kind == "rightClick") return Click(i_target, kind == "rightClick");
  if (kind == "type") return Type(i_target, i_act.text);
  if (kind == "return" || kind == "escape") return Key(i_target, kind == "return");
  if (kind == "clickRow" || kind == "ctrlClickRow" || kind == "doubleClickRow" || kind == "pressRow")
    return Row(i_target, kind, i_act.index);
  if (kind == "switchTab")
    return As<ZORVidCtlTab>(i_target) && ZORDialogUser::SwitchToPage(*As<ZORVidCtlTab>(i_target), i_act.index);
  if (kind == "close") return Close(i_target);
  if (kind == "clickOutside")
    return As<ZORVidCtlPopup>(i_target) && ZORDialogUser::ClickOutside(*As<ZORVidCtlPopup>(i_target));
  if (kind == "toolbar") {
    auto* toolbar = As<ZORUXToolkitImmersiveMiniToolbar>(i_target);
    return toolbar && ZORUXToolkitUser::ClickAction(*toolbar, ZORUnicodeString(i_act.text));
  }
  if (kind == "drag") return Drag(i_target, i_act);
  return false;
}

}  // namespace

ZORBaseUnknown* ZORKivGalleryPlayer::Find(const std::string& i_path, const Roots& i_roots) {
  // Without a slash the position is npos, so the substr below takes the whole path as the root's
  // name and the loop does not run.
  const std::size_t slash = i_path.find('/');
  const auto root = i_roots.find(std::string_view(i_path).substr(0, slash));
  if (root == i_roots.end()) return nullptr;
  ZORBaseUnknown* object = root->second;
  // Walks one step per turn, with at on the slash before the step. For "Grid/Popup/#2", at is 4
  // and next is 10, which cuts out "Popup"; then at is 10 and next is npos, which leaves "#2" as
  // the last step. The walk stops with null as soon as a child is missing or an object that is not
  // a command has steps below it.
  for (std::size_t at = slash; object && at != std::string::npos;) {
    const std::size_t next = i_path.find('/', at + 1);
    auto* command = As<ZORCommand>(object);
    object =
        command ? ChildAt(*command, i_path.substr(at + 1, next == std::string::npos ? next : next - at - 1)) : nullptr;
    at = next;
  }
  return object;
}

// Sets both flags each time, so neither keeps an old value. What was heard and which checks failed
// are left for the scene to fill in.
void ZORKivGalleryPlayer::Play(const ZORKivGalleryAct& i_act, const Roots& i_roots, ZORKivGalleryOutcome& o_outcome) {
  ZORBaseUnknown* target = Find(i_act.path, i_roots);
  o_outcome.found = target != nullptr;
  o_outcome.taken = target && Act(target, i_act);
}
