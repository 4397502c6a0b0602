// ZORVidFraWindow: a top-level window of the dialog toolkit: a widget
// with a title, a close button, a resizable frame and a life cycle.
//
// Properties "Title" (ZORUnicodeString), "CloseButtonFlag" and
// "ResizableFlag" (int, 0 or 1), "LifeCycle" (int). Event "Closed"
// (ZORSYPEventArgs, propagation 2): the user closed the window.
//
// Life cycle: 1 (the default) destroys the window when the user closes
// it (it asks for its own delayed destruction); 2 keeps it, hidden, to be
// shown again. Showing and hiding are SetVisibleFlag(1) and (0). When the
// user clicks the close button of a shown window, the window hides,
// "Closed" is sent, and a window of life cycle 1 asks for its destruction.
//
// Not supported: layout, painting, modality; the resizable flag is plain
// state.
#pragma once

#include <vector>

#include "ZORVidWidget.h"

class ZORVidFraWindow : public ZORVidWidget {
  ZOR_DECLARE_CLASS(ZORVidFraWindow)
 public:
  ZORVidFraWindow();
  // A window named i_name under i_father (null: a root), of life cycle 1,
  // with no close button.
  explicit ZORVidFraWindow(ZORCommand* i_father, const ZORString& i_name = ZORString());
  // The window leaves the stand-in's list of live windows.
  ~ZORVidFraWindow() override;

  // "Closed" (see above): made on first use, shared by every window.
  static ZORSYPEvent* Closed();

  // Properties of the same names; each setter announces a change (nothing
  // when the value is the one held). The flags take any int, non-zero
  // meaning on; "LifeCycle" is read-only as a property.
  ZORUnicodeString GetTitle() const { return _title; }
  void SetTitle(const ZORUnicodeString& i_title);
  int GetCloseButtonFlag() const { return _closeButton; }
  void SetCloseButtonFlag(int i_flag);
  int GetResizableFlag() const { return _resizable; }
  void SetResizableFlag(int i_flag);
  int GetLifeCycle() const { return _lifeCycle; }
  // S_OK; E_INVALIDARG (the life cycle stays) for a value other than 1 or 2.
  HRESULT SetLifeCycle(int i_lifeCycle);

 private:
  friend class ZORDialogUser;
  friend class ZORDialogInspector;
  static std::vector<ZORVidFraWindow*> _GetLiveWindows();
  static ZORVidFraWindow* _FindShownWindow(const ZORUnicodeString& i_title);
  bool _CloseByUser();
  void _Register();

  ZORUnicodeString _title;
  int _closeButton = 0;
  int _resizable = 0;
  int _lifeCycle = 1;
};

using ZORVidFraWindow_var = ZORVar<ZORVidFraWindow>;
