/*
 * Dialog windows that wrap a content widget and a viewer, start hidden and are counted while they
 * live. ZORVidCreateDialog checks its arguments before building one, and _Close hides a visible
 * dialog and, depending on its life cycle, asks for its destruction.
 */
#include "ZORVidDialogWindow.h"

#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidDialogWindow, ZORVidWidget, "ZORNull")

namespace {
void BuildZORVidDialogWindow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidDialogWindow>, "ZORVidWidget");
}

// Both constructors add one and the destructor takes one off, so a new constructor must count too.
int& LiveCount() {
  static int count = 0;
  return count;
}

// Accepts dialogType 0 to 3 and lifeCycle 0 or 1; a lifeCycle of 2 is refused.
bool IsKnown(const ZORVidDialogBoxProperties& i_properties) {
  return i_properties.dialogType >= 0 && i_properties.dialogType <= 3 && i_properties.lifeCycle >= 0 &&
         i_properties.lifeCycle <= 1;
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidDialogWindow, BuildZORVidDialogWindow)

ZORVidDialogWindow::ZORVidDialogWindow() {
  ++LiveCount();
  SetVisibleFlag(0);
}

ZORVidDialogWindow::ZORVidDialogWindow(ZORVidWidget* i_content, ZORBaseUnknown* i_viewer,
                                       const ZORVidDialogBoxProperties& i_properties)
    : _content(i_content), _viewer(i_viewer), _properties(i_properties) {
  ++LiveCount();
  SetVisibleFlag(0);
}

ZORVidDialogWindow::~ZORVidDialogWindow() { --LiveCount(); }

int ZORVidDialogWindow::_GetLiveCount() { return LiveCount(); }

bool ZORVidDialogWindow::_Close() {
  if (!GetVisibleFlag()) return false;
  SetVisibleFlag(0);
  // With lifeCycle 1 closing also ends the dialog, while with 0 it is only hidden.
  if (_properties.lifeCycle == 1) RequestDelayedDestruction();
  return true;
}

ZORString ZORVidDialogWindow::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidWidget::GetResourceFilename(i_level - 1);
}

ZORVar<ZORVidDialogWindow> ZORVidCreateDialog(ZORVidWidget* i_content, ZORBaseUnknown* i_viewer,
                                              const ZORVidDialogBoxProperties& i_properties) {
  // The constructor does not check its arguments, so this is where they are refused. A null viewer
  // is let through.
  if (!i_content || !IsKnown(i_properties)) return nullptr;
  return ZORNew<ZORVidDialogWindow>(i_content, i_viewer, i_properties);
}
