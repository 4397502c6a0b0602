// ZORKivGridViewColumnHeaderWithoutFilterPopup: shows any widget in an
// auto-hiding popup dialog at a given point, and closes it on Escape.
//
// SetWidget(widget, viewpoint, point) puts the widget in the popup (made on
// first use: a ZORVidCtlPopup named "PopupArrangeJunction" under this
// object, auto-hiding, look "Popup", compact) and makes a new dialog window
// around the popup at the point (a popup box, floating at the point's x and
// y). A different widget replaces the one shown, which is detached and
// destroyed (delayed); the window made by an earlier call is hidden and
// destroyed (delayed), so one window at most lives. Null does nothing; the
// viewpoint is not used. The first window is hidden until SetVisibleFlag(1);
// a later one is shown when the window it replaces was.
//
// SetVisibleFlag(flag) shows or hides the popup, the widget and the window,
// then subscribes to (1) or leaves (0) the keyboard of the current graphic
// window (ZORFrmLayout::GetCurrentLayout(), its current window, the
// window's viewer, the viewer's support). Escape pressed there (key code
// 0xE00000, state 2) hides everything as SetVisibleFlag(0); other keys do
// nothing. When the popup hides itself (the user clicked outside it), the
// window is hidden and one ZORKivCommonUIClosePopupNotif is sent to this
// object's callback subscribers; the keyboard subscription stays until
// SetVisibleFlag(0).
//
// Destruction asks the popup and the window for delayed destruction and
// ends a keyboard subscription still held.
#pragma once

#include "ZORCallbackManager.h"
#include "ZORCommand.h"
#include "ZORGraphicWindow.h"
#include "ZORMathPointf.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtlPopup.h"
#include "ZORVidDialogWindow.h"
#include "ZORWeakRef.h"

class ZORNotification;
class ZORSYPEventArgs;
class ZORViewpoint;

class ZORKivGridViewColumnHeaderWithoutFilterPopup : public ZORCommand {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnHeaderWithoutFilterPopup)
 public:
  // A popup command under i_parent named i_name (the default one has neither);
  // destruction is described above.
  ZORKivGridViewColumnHeaderWithoutFilterPopup();
  explicit ZORKivGridViewColumnHeaderWithoutFilterPopup(ZORCommand* i_parent, const ZORString& i_name = ZORString());
  ~ZORKivGridViewColumnHeaderWithoutFilterPopup() override;

  // Shows i_widget in the popup at i_point, as described above: the popup takes
  // the widget's requested minimum size and the widget is enabled.
  void SetWidget(ZORVidWidget* i_widget, ZORViewpoint* i_viewpoint, ZORMathPointf& i_point);
  // Shows (1) or hides (0) the popup, the widget and the window, then takes or
  // leaves the keyboard as AddRemoveCallbackOnKeyboard does.
  void SetVisibleFlag(unsigned char i_visible);
  // Subscribes to (non-zero) or leaves (0) the keyboard events of the current
  // graphic window; nothing when that is already so or there is no current
  // graphic window.
  void AddRemoveCallbackOnKeyboard(unsigned char i_add);
  // The popup, or null before the first SetWidget.
  ZORVidCtlPopup* GetPopup() const { return _popup.get(); }
  // The widget shown, or null (also once it is gone).
  ZORVidWidget* GetWidget() const { return _widget.Get(); }
  // The dialog window of the last SetWidget, or null.
  ZORVidDialogWindow* GetDialogWindow() const { return _dialogWindow.get(); }
  // Whether the keyboard is listened to.
  bool HasKeyboardCallback() const { return _keyboardCallback != 0; }

  // Handler of the popup's "AutoHide": hides the window and sends one
  // ZORKivCommonUIClosePopupNotif to this object's callback subscribers.
  void OnPopupHide(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // Callback of the graphic window's keyboard events: Escape pressed hides
  // everything as SetVisibleFlag(0); other keys and other notifications do
  // nothing.
  void ManageKeyBoardCB(const char* i_event, void* i_sender, ZORNotification* i_notification, void* i_clientData,
                        int i_callback);

 private:
  void _MakePopup();
  void _ReplaceDialogWindow(const ZORMathPointf& i_point);
  void _RemoveKeyboardCallback();

  ZORWeakRef<ZORVidWidget> _widget;
  ZORVidCtlPopup_var _popup;
  ZORVidDialogWindow_var _dialogWindow;
  ZORCallback _keyboardCallback = 0;
  // The window that holds the subscription: the one it is taken off.
  ZORWeakRef<ZORGraphicWindow> _keyboardWindow;
  ZORSYPEventHandler_var _autoHideHandler;
};

using ZORKivGridViewColumnHeaderWithoutFilterPopup_var = ZORVar<ZORKivGridViewColumnHeaderWithoutFilterPopup>;
