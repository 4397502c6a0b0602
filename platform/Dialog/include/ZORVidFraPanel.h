// ZORVidFraPanel: a window that shows one widget of the application, its
// applicative widget, in its frame.
//
// The constructor takes the father, the name and two values of the
// host's window style (the panel's kind and its options, both plain
// state here). SetApplicativeWidget makes the widget the panel's content:
// a widget that is not yet a child of the panel becomes one (it moves
// into the panel's command tree, so it lives and is reachable by the
// user as the panel is); the panel refers to its content without another
// reference. Null clears it.
//
// Not supported: more than one applicative widget; layout.
#pragma once

#include "ZORVidFraWindow.h"
#include "ZORWeakRef.h"

class ZORVidFraPanel : public ZORVidFraWindow {
  ZOR_DECLARE_CLASS(ZORVidFraPanel)
 public:
  ZORVidFraPanel() = default;
  // A panel named i_name under i_father (null: a root), of the host's
  // window kind i_kind and options i_options, with no applicative widget.
  ZORVidFraPanel(ZORCommand* i_father, const ZORString& i_name, int i_kind, int i_options);

  // The kind and the options given to the constructor, as given (0 for a
  // panel made without them).
  int GetKind() const { return _kind; }
  int GetOptions() const { return _options; }

  // S_OK; E_INVALIDARG when the widget is the panel or one of its
  // fathers (it cannot move under the panel).
  HRESULT SetApplicativeWidget(ZORVidWidget* i_widget);
  // "ApplicativeWidget" (read-only): the content, or null (also once it is
  // gone).
  ZORVidWidget* GetApplicativeWidget() const { return _applicative.Get(); }

 private:
  int _kind = 0;
  int _options = 0;
  ZORWeakRef<ZORVidWidget> _applicative;
};

using ZORVidFraPanel_var = ZORVar<ZORVidFraPanel>;
