// ZORVidParameterEditor: the host's editor widget of one knowledge
// parameter, as the application frame's factory makes it.
//
// It shows the parameter's value text and lets the user type a new one:
// Type(text) puts the text in the field (pending), PressReturn() confirms
// it. A confirmed text goes through the parameter's Valuate: read with or
// without a unit and checked against the range, it becomes the value as
// typed; a refused text changes nothing and the field shows the value
// again. The spin buttons (Spin) move the value by the step of the
// parameter's range holder, up or down, within the range: the step is
// their increment, no grid for typed values; without a step they do
// nothing. The
// "unset" item of its menu (ChooseUnset) exists only when the editor was
// made with ZORCkeWithUnsetMenu; the measure item only without
// ZORCkeNoMeasure. ZORIVidParameterEditor is reached by casting it.
//
// Not supported: formulas, tolerances, renaming, the measure itself.
#pragma once

#include "ZORICkeParm.h"
#include "ZORVidCtl.h"

class ZORVidParameterEditor : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidParameterEditor)
 public:
  ZORVidParameterEditor() = default;
  ZORVidParameterEditor(ZORCommand* i_father, const ZORString& i_name, unsigned int i_flags);

  ZORICkeParm_var GetEditedParameter() const { return _parm; }
  HRESULT SetEditedParameter(const ZORICkeParm_var& i_parm);
  ZORUnicodeString GetEditorTitle() const { return _title; }
  void SetEditorTitle(const ZORUnicodeString& i_title) { _title = i_title; }
  unsigned int GetEditorFlags() const { return _flags; }
  HRESULT CommitEdition(int i_mode);

  // What the field shows: the pending text, else the parameter's value text.
  ZORUnicodeString GetFieldText() const;
  bool HasUnsetMenu() const;
  bool HasMeasureMenu() const;

  // User simulation; false when the user cannot reach the editor or the
  // action does not exist (no unset item, refused text).
  bool Type(const ZORUnicodeString& i_text);
  bool PressReturn();
  // i_clicks presses of the up (positive) or down (negative) spin button:
  // the value plus i_clicks steps, refused like a typed value out of range.
  bool Spin(int i_clicks);
  bool ChooseUnset();

 private:
  ZORICkeParm_var _parm;
  ZORUnicodeString _title;
  unsigned int _flags = 0;
  ZORUnicodeString _pending;
  bool _hasPending = false;
};
