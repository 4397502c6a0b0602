/*
 * A column header control that can take its template and resource names from a separate
 * description object. Without a description it falls back on itself and its class name.
 */
#include "ZORVidCtlGridViewColumnHeader.h"

#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlGridViewColumnHeader, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlGridViewColumnHeader(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlGridViewColumnHeader>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlGridViewColumnHeader, BuildZORVidCtlGridViewColumnHeader)

void ZORVidCtlGridViewColumnHeader::SetDescription(ZORVidGridViewColumnHeader* i_description) {
  if (i_description == _description.get()) return;
  _description = i_description;
  // A new description changes the template subject, so the template is rebuilt, but only if a
  // style sheet name or custom style file is set.
  if (!GetStyleSheetName().IsEmpty() || !GetCustomStyleFile().IsEmpty()) BuildTemplate();
}

ZORBaseUnknown* ZORVidCtlGridViewColumnHeader::GetTemplateSubject() {
  return _description ? static_cast<ZORBaseUnknown*>(_description.get()) : this;
}

ZORString ZORVidCtlGridViewColumnHeader::GetResourceFilename(int i_level) const {
  // The description answers for every level, so the class chain below is used only when there is
  // none.
  if (_description) return _description->GetResourceFilename(i_level);
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
