#include "ZORKivGridViewColumnHeaderWithoutFilterPopup.h"

#include "ZORFrmLayout.h"
#include "ZORKeybdEvent.h"
#include "ZORKivCommonUIClosePopupNotif.h"
#include "ZORKivKeybdKeys.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORVidCreateDialog.h"
#include "ZORVidLaySideAttachConstraints.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnHeaderWithoutFilterPopup, ZORCommand, "ZORNull")

namespace {
// A popup box: no frame of its own, floating over the application, closed
// by its owner; no title bar, no border, not resizable, kept on top.
constexpr ZORVidDialogBoxProperties kPopupBox{3, 0, 0x1E0};

// The graphic window of the current window's viewer, or null when any
// step of the way is missing.
ZORGraphicWindow* FindCurrentGraphicWindow() {
  ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout();
  ZORFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZORViewer* viewer = window ? window->GetViewer() : nullptr;
  return viewer ? ZORSysDynamicCast<ZORGraphicWindow>(viewer->GetSupport()) : nullptr;
}
}  // namespace

ZORKivGridViewColumnHeaderWithoutFilterPopup::ZORKivGridViewColumnHeaderWithoutFilterPopup() = default;

ZORKivGridViewColumnHeaderWithoutFilterPopup::ZORKivGridViewColumnHeaderWithoutFilterPopup(ZORCommand* i_parent,
                                                                                           const ZORString& i_name)
    : ZORCommand(i_parent, i_name) {}

ZORKivGridViewColumnHeaderWithoutFilterPopup::~ZORKivGridViewColumnHeaderWithoutFilterPopup() {
  // A subscription left behind would stay with the window after this
  // object is gone.
  _RemoveKeyboardCallback();
  if (_popup) {
    _popup->RemoveHandler(ZORVidCtlPopup::AutoHide(), _autoHideHandler);
    _popup->RequestDelayedDestruction();
  }
  if (_dialogWindow) _dialogWindow->RequestDelayedDestruction();
  _popup = nullptr;
  _dialogWindow = nullptr;
  _widget.Reset();
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::SetWidget(ZORVidWidget* i_widget, ZORViewpoint*,
                                                             ZORMathPointf& i_point) {
  if (!i_widget) return;
  ZORVar<ZORKivGridViewColumnHeaderWithoutFilterPopup> keepAlive(this);
  if (!_popup) _MakePopup();
  // Held here: detaching the old widget may drop the last other reference.
  ZORVidWidget_var current = _widget.Lock();
  if (i_widget != current.get()) {
    if (current) {
      current->SetFather(nullptr);
      current->RequestDelayedDestruction();
    }
    _widget = i_widget;
    _popup->SetPresenterContent(i_widget);
  }
  _popup->SetDimension(i_widget->GetRequestedMinimumDimension());
  i_widget->SetEnableFlag(1);
  _ReplaceDialogWindow(i_point);
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::_MakePopup() {
  _popup = ZORNew<ZORVidCtlPopup>(this, "PopupArrangeJunction");
  _popup->SetAutoHideFlag(1);
  _popup->SetLook("Popup");
  _popup->SetCompactFlag(1);
  _autoHideHandler = ZORSYPEventHandler::Create(this, &ZORKivGridViewColumnHeaderWithoutFilterPopup::OnPopupHide);
  _popup->AddHandler(ZORVidCtlPopup::AutoHide(), _autoHideHandler);
}

// One window at most: the previous one is hidden and destroyed, and the new
// one is shown when the previous one was.
void ZORKivGridViewColumnHeaderWithoutFilterPopup::_ReplaceDialogWindow(const ZORMathPointf& i_point) {
  int shown = 0;
  if (ZORVidDialogWindow_var previous = std::move(_dialogWindow)) {
    shown = previous->GetVisibleFlag();
    previous->SetVisibleFlag(0);
    previous->RequestDelayedDestruction();
  }
  _dialogWindow = ZORVidCreateDialog(_popup, nullptr, kPopupBox);
  if (!_dialogWindow) return;
  _dialogWindow->SetConstraints(ZORVidLaySideAttachConstraints(i_point));
  _dialogWindow->SetDiscretionLevel(0);
  _dialogWindow->SetVisibleFlag(shown);
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::SetVisibleFlag(unsigned char i_visible) {
  ZORVar<ZORKivGridViewColumnHeaderWithoutFilterPopup> keepAlive(this);
  if (_popup) _popup->SetVisibleFlag(i_visible);
  if (ZORVidWidget_var widget = _widget.Lock()) widget->SetVisibleFlag(i_visible);
  if (_dialogWindow) _dialogWindow->SetVisibleFlag(i_visible);
  AddRemoveCallbackOnKeyboard(i_visible);
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::AddRemoveCallbackOnKeyboard(unsigned char i_add) {
  if ((i_add != 0) == (_keyboardCallback != 0)) return;
  ZORGraphicWindow* window = FindCurrentGraphicWindow();
  if (!window) return;
  if (!i_add) {
    _RemoveKeyboardCallback();
    return;
  }
  _keyboardCallback = GetDefaultCallbackManager(window)->AddCallback(
      this, &ZORKivGridViewColumnHeaderWithoutFilterPopup::ManageKeyBoardCB, ZORGraphicWindow::KEYBD_EVENT);
  if (_keyboardCallback) _keyboardWindow = window;
}

// Taken off the window it was added to, which may no longer be the
// current one.
void ZORKivGridViewColumnHeaderWithoutFilterPopup::_RemoveKeyboardCallback() {
  if (!_keyboardCallback) return;
  if (ZORGraphicWindow* window = _keyboardWindow.Get())
    GetDefaultCallbackManager(window)->RemoveCallback(_keyboardCallback);
  _keyboardCallback = 0;
  _keyboardWindow.Reset();
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::ManageKeyBoardCB(const char*, void*, ZORNotification* i_notification,
                                                                    void*, int) {
  const auto* key = ZORSysDynamicCast<ZORKeybdEvent>(i_notification);
  if (key && key->GetKeyCode() == ZORKivKeybdKeys::EscapeKey && key->GetKeyState() == ZORKivKeybdKeys::Pressed)
    SetVisibleFlag(0);
}

void ZORKivGridViewColumnHeaderWithoutFilterPopup::OnPopupHide(ZORBaseUnknown*, ZORSYPEventArgs*) {
  ZORVar<ZORKivGridViewColumnHeaderWithoutFilterPopup> keepAlive(this);
  if (_dialogWindow) _dialogWindow->SetVisibleFlag(0);
  auto notification = ZORNew<ZORKivCommonUIClosePopupNotif>();
  GetDefaultCallbackManager(this)->DispatchCallbacks(notification.get(), this);
}
