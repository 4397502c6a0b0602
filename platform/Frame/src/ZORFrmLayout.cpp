/*
 * Keeps the current layout in one function-local handle and sends key events to a graphic window's
 * subscribers. The default layout is built on the first access; the seam then replaces or rebuilds
 * it through the same handle. A key press becomes two notifications, pressed before released,
 * which the window's default callback manager dispatches.
 */
#include "ZORFrmLayout.h"

#include "ZORCallbackManager.h"
#include "ZORFrmLayoutSeam.h"
#include "ZORGraphicWindow.h"
#include "ZORKeybdEvent.h"
#include "ZORKeybdEventCodes.h"
#include "ZORObjectInspector.h"

ZOR_IMPLEMENT_CLASS(ZORFrmLayout, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORFrmWindow, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORGraphicWindow, ZORViewerSupport, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORKeybdEvent, ZORNotification, "ZORNull")

namespace {
ZORFrmLayout_var& Current() {
  static ZORFrmLayout_var current = ZORFrmLayoutSeam::CreateDefault();
  return current;
}
}  // namespace

ZORFrmLayout* ZORFrmLayout::GetCurrentLayout() { return Current().get(); }

void ZORFrmLayoutSeam::SetCurrentLayout(ZORFrmLayout* i_layout) { Current() = i_layout; }

void ZORFrmLayoutSeam::ResetCurrentLayout() { Current() = CreateDefault(); }

ZORVar<ZORFrmLayout> ZORFrmLayoutSeam::CreateDefault() {
  auto viewer = ZORNew<ZORViewer>(ZORNew<ZORGraphicWindow>().get());
  return ZORNew<ZORFrmLayout>(ZORNew<ZORFrmWindow>(viewer.get()).get());
}

void ZORGraphicWindow::_SendKeyEvent(int i_keyCode, int i_keyState) {
  // Holds a reference during the dispatch, so that a subscriber that releases the window cannot
  // destroy it before this call is over.
  ZORVar<ZORGraphicWindow> keepAlive(this);
  auto event = ZORNew<ZORKeybdEvent>(i_keyCode, i_keyState);
  GetDefaultCallbackManager(this)->DispatchCallbacks(KEYBD_EVENT, event.get(), this);
}

void ZORGraphicWindow::_PressKey(int i_keyCode) {
  _SendKeyEvent(i_keyCode, ZORKeybdEventCodes::Pressed);
  _SendKeyEvent(i_keyCode, ZORKeybdEventCodes::Released);
}

int ZORGraphicWindow::_GetKeyboardSubscriptionCount() {
  return ZORObjectInspector::GetCallbackCount(*GetDefaultCallbackManager(this), KEYBD_EVENT);
}
