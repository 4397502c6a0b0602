/*
 * Top-level frame windows with a title, flags and a life cycle, plus a list of all that are alive.
 * Both constructors enter the window in that list and the destructor takes it out, which lets
 * _FindShownWindow search by title. _CloseByUser hides the window, dispatches Closed and then,
 * depending on the life cycle, asks for destruction.
 */
#include "ZORVidFraWindow.h"

#include <algorithm>

#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidFraWindow, ZORVidWidget, "ZORNull")

namespace {
using Window = ZORVidFraWindow;

void BuildZORVidFraWindow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Title", "ZORUnicodeString", false, &Window::GetTitle, &Window::SetTitle);
  io_builder.SetProperties_int("CloseButtonFlag", "bool", false, &Window::GetCloseButtonFlag,
                               &Window::SetCloseButtonFlag);
  io_builder.SetProperties_int("ResizableFlag", "bool", false, &Window::GetResizableFlag, &Window::SetResizableFlag);
  // Read-only as a property; code changes it through SetLifeCycle, which checks the value.
  io_builder.SetProperties_int("LifeCycle", "int", true, &Window::GetLifeCycle);
  io_builder.SetEvents("Closed", &Window::Closed);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Window>, "ZORVidWidget");
}

// Holds plain pointers that own nothing and do not keep a window alive.
std::vector<ZORVidFraWindow*>& LiveWindows() {
  static std::vector<ZORVidFraWindow*> windows;
  return windows;
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidFraWindow, BuildZORVidFraWindow)

ZORVidFraWindow::ZORVidFraWindow() { _Register(); }

ZORVidFraWindow::ZORVidFraWindow(ZORCommand* i_father, const ZORString& i_name) : ZORVidWidget(i_father, i_name) {
  _Register();
}

// Without this the list would keep a dangling pointer, which _FindShownWindow would follow.
ZORVidFraWindow::~ZORVidFraWindow() { std::erase(LiveWindows(), this); }

void ZORVidFraWindow::_Register() { LiveWindows().push_back(this); }

ZORSYPEvent* ZORVidFraWindow::Closed() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("Closed", 2, ZORSYPEventArgs::MetaObject(), ZORVidFraWindow::MetaObject());
  return event;
}

// Returns a copy, so a caller can loop over it while windows come and go, but a pointer in it is
// stale once its window is destroyed.
std::vector<ZORVidFraWindow*> ZORVidFraWindow::_GetLiveWindows() { return LiveWindows(); }

// Windows are searched in the order of their construction, so if two visible ones share a title,
// the older is returned. Hidden windows are passed over.
ZORVidFraWindow* ZORVidFraWindow::_FindShownWindow(const ZORUnicodeString& i_title) {
  for (ZORVidFraWindow* window : LiveWindows())
    if (window->GetVisibleFlag() && window->GetTitle() == i_title) return window;
  return nullptr;
}

void ZORVidFraWindow::SetTitle(const ZORUnicodeString& i_title) {
  ZORSYPSetAndAnnounce(this, _title, i_title, "Title");
}

void ZORVidFraWindow::SetCloseButtonFlag(int i_flag) {
  ZORSYPSetAndAnnounce(this, _closeButton, i_flag, "CloseButtonFlag");
}

void ZORVidFraWindow::SetResizableFlag(int i_flag) { ZORSYPSetAndAnnounce(this, _resizable, i_flag, "ResizableFlag"); }

HRESULT ZORVidFraWindow::SetLifeCycle(int i_lifeCycle) {
  // Only 1 and 2 are valid; 0, for example, returns E_INVALIDARG and changes nothing.
  if (i_lifeCycle != 1 && i_lifeCycle != 2) return E_INVALIDARG;
  ZORSYPSetAndAnnounce(this, _lifeCycle, i_lifeCycle, "LifeCycle");
  return S_OK;
}

bool ZORVidFraWindow::_CloseByUser() {
  if (!GetVisibleFlag() || !_closeButton) return false;
  // A Closed handler may release the window, yet its life cycle is still read afterwards.
  ZORVidFraWindow_var keepAlive(this);
  SetVisibleFlag(0);
  Dispatch(ZORNew<ZORSYPEventArgs>(Closed()));
  // Read after the handlers have run, so a Closed handler can still change the outcome through
  // SetLifeCycle: 1 asks for destruction, 2 leaves the window hidden.
  if (_lifeCycle == 1) RequestDelayedDestruction();
  return true;
}
