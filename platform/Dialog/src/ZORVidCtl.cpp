/*
 * Registers a control base class that declares no properties or events of its own, and answers
 * resource level 0 with its class name, passing higher levels, less one, to ZORVidWidget.
 */
#include "ZORVidCtl.h"

#include "ZORSYPEventArgs.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtl, ZORVidWidget, "ZORNull")

namespace {
void BuildZORVidCtl(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtl>, "ZORVidWidget");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtl, BuildZORVidCtl)

ZORString ZORVidCtl::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidWidget::GetResourceFilename(i_level - 1);
}
