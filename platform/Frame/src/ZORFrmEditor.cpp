/*
 * Counts the live ZORFrmEditor objects: the constructors here add one to a shared counter and the
 * destructor takes one off.
 */
#include "ZORFrmEditor.h"

ZOR_IMPLEMENT_CLASS(ZORFrmEditor, ZORBaseUnknown, "ZORNull")

namespace {
int& LiveEditors() {
  static int count = 0;
  return count;
}
}  // namespace

ZORFrmEditor::ZORFrmEditor() { ++LiveEditors(); }

ZORFrmEditor::ZORFrmEditor(const ZORUnicodeString& i_documentName) : _documentName(i_documentName) { ++LiveEditors(); }

ZORFrmEditor::~ZORFrmEditor() { --LiveEditors(); }

int ZORFrmEditor::_GetLiveCount() { return LiveEditors(); }
