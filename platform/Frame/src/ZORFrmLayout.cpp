#include "ZORFrmLayout.h"

#include "ZORCallbackManager.h"
#include "ZORGraphicWindow.h"
#include "ZORKeybdEvent.h"
#include "ZORKeybdEventCodes.h"

ZOR_IMPLEMENT_CLASS(ZORFrmLayout, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORFrmWindow, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORGraphicWindow, ZORViewerSupport, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORKeybdEvent, ZORNotification, "ZORNull")

namespace {
ZORFrmLayout_var& Current() {
  static ZORFrmLayout_var current = ZORFrmLayout::CreateDefault();
  return current;
}
}  // namespace

ZORFrmLayout* ZORFrmLayout::GetCurrentLayout() { return Current().get(); }

void ZORFrmLayout::SetCurrentLayout(ZORFrmLayout* i_layout) { Current() = i_layout; }

void ZORFrmLayout::ResetCurrentLayout() { Current() = CreateDefault(); }

ZORVar<ZORFrmLayout> ZORFrmLayout::CreateDefault() {
  auto viewer = ZORNew<ZORViewer>(ZORNew<ZORGraphicWindow>().get());
  return ZORNew<ZORFrmLayout>(ZORNew<ZORFrmWindow>(viewer.get()).get());
}

void ZORGraphicWindow::SendKeyEvent(int i_keyCode, int i_keyState) {
  ZORVar<ZORGraphicWindow> keepAlive(this);
  auto event = ZORNew<ZORKeybdEvent>(i_keyCode, i_keyState);
  GetDefaultCallbackManager(this)->DispatchCallbacks(KEYBD_EVENT, event.get(), this);
}

void ZORGraphicWindow::PressKey(int i_keyCode) {
  SendKeyEvent(i_keyCode, ZORKeybdEventCodes::Pressed);
  SendKeyEvent(i_keyCode, ZORKeybdEventCodes::Released);
}

int ZORGraphicWindow::GetKeyboardSubscriptionCount() {
  return GetDefaultCallbackManager(this)->GetCallbackCount(KEYBD_EVENT);
}
