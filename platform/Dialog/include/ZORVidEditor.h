// ZORVidEditor: a one-line text field.
//
// Property "Text" (ZORUnicodeString). Events (ZORSYPEventArgs,
// propagation 2): "TextChanged" when the user has changed the text,
// "ReturnPressed" and "EscapePressed" for those keys.
// User simulation: Type(text) replaces the text as the user's edit would:
// the new text is stored and announced, then "TextChanged" is fired (not
// when the text stays the same); PressReturn(), PressEscape(). Setting
// "Text" by program announces it but fires no "TextChanged".
#pragma once

#include "ZORVidCtl.h"

class ZORVidEditor : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidEditor)
 public:
  ZORVidEditor() = default;
  explicit ZORVidEditor(ZORCommand* i_father, const ZORString& i_name = ZORString()) : ZORVidCtl(i_father, i_name) {}

  static ZORSYPEvent* TextChanged();
  static ZORSYPEvent* ReturnPressed();
  static ZORSYPEvent* EscapePressed();

  ZORUnicodeString GetText() const { return _text; }
  void SetText(const ZORUnicodeString& i_text);

  // User actions; each gives false when the user cannot reach the field.
  bool Type(const ZORUnicodeString& i_text);
  bool PressReturn();
  bool PressEscape();

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORUnicodeString _text;
};

using ZORVidEditor_var = ZORVar<ZORVidEditor>;
