/*
 * A text field that separates changes made by code from those made by the user. SetText stores and
 * announces the text, while _Type does the same for a reachable field and then raises TextChanged.
 * _PressReturn and _PressEscape only raise their events and leave the text as it is.
 */
#include "ZORVidEditor.h"

#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidEditor, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidEditor(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Text", "ZORUnicodeString", false, &ZORVidEditor::GetText,
                                            &ZORVidEditor::SetText);
  io_builder.SetEvents("TextChanged", &ZORVidEditor::TextChanged);
  io_builder.SetEvents("ReturnPressed", &ZORVidEditor::ReturnPressed);
  io_builder.SetEvents("EscapePressed", &ZORVidEditor::EscapePressed);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidEditor>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidEditor, BuildZORVidEditor)

ZORSYPEvent* ZORVidEditor::TextChanged() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("TextChanged", 2, ZORSYPEventArgs::MetaObject(), ZORVidEditor::MetaObject());
  return event;
}

ZORSYPEvent* ZORVidEditor::ReturnPressed() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("ReturnPressed", 2, ZORSYPEventArgs::MetaObject(), ZORVidEditor::MetaObject());
  return event;
}

ZORSYPEvent* ZORVidEditor::EscapePressed() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("EscapePressed", 2, ZORSYPEventArgs::MetaObject(), ZORVidEditor::MetaObject());
  return event;
}

// Announces the property "Text" but does not itself raise TextChanged.
void ZORVidEditor::SetText(const ZORUnicodeString& i_text) { ZORSYPSetAndAnnounce(this, _text, i_text, "Text"); }

// The argument replaces the whole text and is not added to it: with "ab" in the field, typing "c"
// leaves "c".
bool ZORVidEditor::_Type(const ZORUnicodeString& i_text) {
  if (!ZORDialogUser::IsReachableByUser(*this)) return false;
  // Typing the same text again counts as success, though nothing is announced and no event is
  // sent.
  if (_text == i_text) return true;
  SetText(i_text);
  // The text is already stored, so handlers read the new value, and a false result here does not
  // bring the old one back.
  return ZORDialogUser::FireUserEvent(*this, TextChanged());
}

bool ZORVidEditor::_PressReturn() { return ZORDialogUser::FireUserEvent(*this, ReturnPressed()); }

bool ZORVidEditor::_PressEscape() { return ZORDialogUser::FireUserEvent(*this, EscapePressed()); }

ZORString ZORVidEditor::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
