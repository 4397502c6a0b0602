// ZORKivPointOnCurveLengthEditor: the small control shown beside the
// point-on-curve handle, to type the distance of the point along the curve.
//
// It edits a volatile copy of the parameter it is given (the parameter
// itself never changes) in the host's parameter editor, made by the
// application frame's factory under the editor's father and shown by the
// template; "LengthChanged" follows every change of the copy, and
// GetParameterEditedValue reads the typed value in the storage unit (for a
// length, 1000 times the base-unit value). SetMinMax bounds and steps it.
// When the length editor is switched off ("LengthEditorVisibleFlag" 0) the
// read-only distance label shows instead ("ReadOnlyLabelVisibleFlag" is
// always its negation, 0 at first). The OK, Cancel and length-mode buttons
// of the template send "EditingFinished", "CancelEdition" and
// "LengthModeChanged" and change nothing: the caller decides.
//
// Template: "ZORKivPointOnCurveLengthEditor.sypstyle", style "Default":
// "LengthEditorHolder" (shows "EditableLengthWidget"), "DistanceLabel"
// (shows "DistanceLabelText"), "OKButton", "CancelButton" and
// "LengthModeButton".
//
// The parameter editor widget is referred to weakly (its father owns it).
// Results: S_OK, or E_FAIL as each operation says; nothing is shown to the
// user on failure.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORICkeParm.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORNotification;
class ZORSYPEvent;
class ZORSYPEventArgs;

class ZORKivPointOnCurveLengthEditor : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivPointOnCurveLengthEditor)
 public:
  // Null when the parameter or the father is null; otherwise an editor
  // under the father on which SetParameterEditor has run.
  static ZORKivPointOnCurveLengthEditor* CreateZORKivPointOnCurveLengthEditor(ZORUnicodeString i_title,
                                                                              ZORICkeParm_var& i_parm,
                                                                              ZORCommand* i_father,
                                                                              const ZORString& i_name);
  // A new editor (under i_father, named i_name) with the template above and no
  // parameter yet; destruction ends the subscription to the edited copy's
  // changes.
  ZORKivPointOnCurveLengthEditor();
  ZORKivPointOnCurveLengthEditor(ZORCommand* i_father, const ZORString& i_name);
  ~ZORKivPointOnCurveLengthEditor() override;

  // The editor's events, named as the functions: "LengthChanged" follows each
  // change of the edited copy, the others the buttons (above). Each gives the
  // same object on every call.
  static ZORSYPEvent* EditingFinished();
  static ZORSYPEvent* CancelEdition();
  static ZORSYPEvent* LengthModeChanged();
  static ZORSYPEvent* LengthChanged();

  // Edits a new copy of i_parm; E_FAIL for a null parameter, without a
  // copy, or without the host's editor factory.
  long SetParameterEditor(ZORUnicodeString i_title, const ZORICkeParm_var& i_parm);
  // Exclusive bounds (range kind 2) and the step, in the base unit; E_FAIL
  // without a widget or a parameter.
  long SetMinMax(double i_min, double i_max, double i_step);
  // The edited value as stored; E_FAIL (and 0) without a parameter.
  long GetParameterEditedValue(double& o_value);

  // Property "EditableLengthWidget": the host's parameter editor that
  // "LengthEditorHolder" shows, held by weak reference (null once gone). The
  // setter announces it when it changes; the same object through another
  // interface is no change.
  ZORVidWidget* GetEditableLengthWidget() const { return _editableLengthWidget.Get(); }
  void SetEditableLengthWidget(ZORVidWidget* i_widget);
  // Property "LengthEditorVisibleFlag" (1 at first): whether the length editor
  // shows. The setter also sets "ReadOnlyLabelVisibleFlag" to its negation;
  // each is announced when it changes.
  int GetLengthEditorVisibleFlag() const { return _lengthEditorVisible; }
  void SetLengthEditorVisibleFlag(int i_flag);
  // Property "ReadOnlyLabelVisibleFlag" (0 at first): whether the distance
  // label shows. Set on its own it no longer mirrors "LengthEditorVisibleFlag";
  // announced when it changes.
  int GetReadOnlyLabelVisibleFlag() const { return _readOnlyLabelVisible; }
  void SetReadOnlyLabelVisibleFlag(int i_flag);
  // Property "LengthModeButtonVisibleFlag" (1 at first): whether the
  // length-mode button shows; announced when it changes.
  int GetLengthModeButtonVisibleFlag() const { return _lengthModeButtonVisible; }
  void SetLengthModeButtonVisibleFlag(int i_flag);
  // Property "DistanceLabelText": the text of the read-only distance label;
  // announced when it changes.
  ZORUnicodeString GetDistanceLabelText() const { return _distanceLabelText; }
  void SetDistanceLabelText(const ZORUnicodeString& i_text);

  // Each sends the event of its name ("EditingFinished"...) to the editor's
  // handlers with new arguments; the sender and arguments given are not used. A
  // failed dispatch is reported.
  void SendEditingFinished(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void SendCancelEdition(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void SendLengthModeChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void SendLengthChanged(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // Handlers of the template's buttons.
  void onOKButtonClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void onCancelButtonClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void onLengthModeButtonClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

  // Change callback of the edited copy: values it from its stored value
  // and sends "LengthChanged". A call made while one runs does nothing.
  void OnCkeParmChanged(const char* i_event, void* i_sender, ZORNotification* i_notification, void* i_clientData,
                        int i_callback);

  ZORString GetResourceFilename(int i_level) const override;
  void TemplateDataUpdated() override;

 private:
  void _SetUpStyle();
  void _Send(ZORSYPEvent* i_event);
  void _Unsubscribe();
  void _Subscribe(const ZORICkeParm_var& i_parm);

  ZORUnicodeString _distanceLabelText;
  int _readOnlyLabelVisible = 0;
  int _lengthEditorVisible = 1;
  int _lengthModeButtonVisible = 1;
  ZORICkeParm_var _editedParm;
  ZORBaseUnknown_var _notificationSource;
  ZORWeakRef<ZORVidWidget> _editableLengthWidget;
  ZORWeakRef<ZORCommand> _father;
  bool _inChangeCallback = false;
};

using ZORKivPointOnCurveLengthEditor_var = ZORVar<ZORKivPointOnCurveLengthEditor>;
