// ZORVidEditor: a one-line text field.
//
// Property "Text" (ZORUnicodeString). Events (ZORSYPEventArgs,
// propagation 2): "TextChanged" when the user has changed the text,
// "ReturnPressed" and "EscapePressed" for those keys. The user's edit
// stores and announces the new text, then fires "TextChanged" (not when the
// text stays the same); setting "Text" by program announces it but fires no
// "TextChanged".
#pragma once

#include "ZORVidCtl.h"

class ZORVidEditor : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidEditor)
 public:
  ZORVidEditor() = default;
  // An empty field named i_name under i_father (null: a root).
  explicit ZORVidEditor(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  // The events of the same names (see above): each made on first use,
  // shared by every editor.
  static ZORSYPEvent* TextChanged();
  static ZORSYPEvent* ReturnPressed();
  static ZORSYPEvent* EscapePressed();

  // "Text", empty at first. Set by program it is announced when it changes
  // and fires no "TextChanged".
  ZORUnicodeString GetText() const { return _text; }
  void SetText(const ZORUnicodeString& i_text);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  friend class ZORDialogUser;
  bool _Type(const ZORUnicodeString& i_text);
  bool _PressReturn();
  bool _PressEscape();

  ZORUnicodeString _text;
};

using ZORVidEditor_var = ZORVar<ZORVidEditor>;
