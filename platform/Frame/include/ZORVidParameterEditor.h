// ZORVidParameterEditor: the host's editor widget of one knowledge
// parameter, as the application frame's factory makes it.
//
// It shows the parameter's value text and lets the user type a new one: the
// text typed stays in the field (pending) until the user confirms it with
// Return. A confirmed text goes through the parameter's Valuate: read with
// or without a unit and checked against the range, it becomes the value as
// typed; a refused text changes nothing and the field shows the value
// again. The spin buttons move the value by the step of the parameter's
// range holder, up or down, within the range: the step is their increment,
// no grid for typed values; without a step they do nothing. The "unset"
// item of its menu exists only when the editor was made with
// ZORCkeWithUnsetMenu; the measure item only without ZORCkeNoMeasure.
// ZORIVidParameterEditor is reached by casting it. (The user's acts on it:
// ZORFrameUser.h; what tests read of it: ZORFrameInspector.h.)
//
// Not supported: formulas, tolerances, renaming, the measure itself.
#pragma once

#include "ZORICkeParm.h"
#include "ZORVidCtl.h"

class ZORVidParameterEditor : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidParameterEditor)
 public:
  ZORVidParameterEditor() = default;
  // An editor under i_father named i_name, made with the ZORCke... editor flags
  // i_flags; it edits no parameter until SetEditedParameter.
  ZORVidParameterEditor(ZORCommand* i_father, const ZORString& i_name, unsigned int i_flags);

  // The parameter edited (null at first). Setting one drops the pending text;
  // null gives E_INVALIDARG and keeps the parameter.
  ZORICkeParm_var GetEditedParameter() const { return _parm; }
  HRESULT SetEditedParameter(const ZORICkeParm_var& i_parm);
  // The editor's title, as given.
  ZORUnicodeString GetEditorTitle() const { return _title; }
  void SetEditorTitle(const ZORUnicodeString& i_title) { _title = i_title; }
  // The flags the editor was made with.
  unsigned int GetEditorFlags() const { return _flags; }
  // Writes the pending text through the parameter's Valuate and gives its
  // result (S_OK when nothing is pending); the text is dropped, taken or
  // refused. i_mode is not used.
  HRESULT CommitEdition(int i_mode);

 private:
  friend class ZORFrameUser;
  friend class ZORFrameInspector;
  ZORUnicodeString _GetFieldText() const;
  bool _HasUnsetMenu() const;
  bool _HasMeasureMenu() const;
  bool _Type(const ZORUnicodeString& i_text);
  bool _PressReturn();
  bool _Spin(int i_clicks);
  bool _ChooseUnset();

  ZORICkeParm_var _parm;
  ZORUnicodeString _title;
  unsigned int _flags = 0;
  ZORUnicodeString _pending;
  bool _hasPending = false;
};
