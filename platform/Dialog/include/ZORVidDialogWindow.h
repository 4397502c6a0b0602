// ZORVidDialogWindow: a top-level window of the dialog toolkit that shows
// one content widget, made by ZORVidCreateDialog (see ZORVidCreateDialog.h
// for its box properties).
//
// The window refers to its content without owning it (the content stays
// where it is in the command tree) and to the viewer it floats over, if
// any. A new window is hidden: SetVisibleFlag(1) shows it. It carries its
// layout constraints (a float constraint puts it at a point) and a
// discretion level (0: always shown in front; higher levels give way to
// other windows). It is a command with no father; it goes like any command,
// through RequestDelayedDestruction and the next flush. A window of life
// cycle 1 that the user closes asks for its own delayed destruction.
#pragma once

#include "ZORVidCreateDialog.h"
#include "ZORVidLaySideAttachConstraints.h"
#include "ZORVidWidget.h"
#include "ZORWeakRef.h"

class ZORVidDialogWindow : public ZORVidWidget {
  ZOR_DECLARE_CLASS(ZORVidDialogWindow)
 public:
  ZORVidDialogWindow();
  // A hidden window showing i_content over i_viewer (both referred to, not
  // held; either may be null here); ZORVidCreateDialog is the checked way.
  ZORVidDialogWindow(ZORVidWidget* i_content, ZORBaseUnknown* i_viewer, const ZORVidDialogBoxProperties& i_properties);
  // The window leaves the stand-in's count of live dialog windows.
  ~ZORVidDialogWindow() override;

  // The content and the viewer given at creation, or null once they are
  // gone; the box properties as given.
  ZORVidWidget* GetContent() const { return _content.Get(); }
  ZORBaseUnknown* GetViewer() const { return _viewer.Get(); }
  const ZORVidDialogBoxProperties& GetBoxProperties() const { return _properties; }

  // Layout constraints (default: no attachment) and discretion level (0 at
  // first): plain state, not announced, not checked.
  const ZORVidLaySideAttachConstraints& GetConstraints() const { return _constraints; }
  void SetConstraints(const ZORVidLaySideAttachConstraints& i_constraints) { _constraints = i_constraints; }
  int GetDiscretionLevel() const { return _discretionLevel; }
  void SetDiscretionLevel(int i_level) { _discretionLevel = i_level; }

  // "ZORVidDialogWindow" at level 0 (or less), the widget's answer for
  // level - 1 above it.
  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  friend class ZORDialogInspector;
  static int _GetLiveCount();
  bool _Close();

  ZORWeakRef<ZORVidWidget> _content;
  ZORBaseUnknown_WR _viewer;
  ZORVidDialogBoxProperties _properties;
  ZORVidLaySideAttachConstraints _constraints;
  int _discretionLevel = 0;
};

using ZORVidDialogWindow_var = ZORVar<ZORVidDialogWindow>;
