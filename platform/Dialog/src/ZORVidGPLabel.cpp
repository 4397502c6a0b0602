#include "ZORVidGPLabel.h"

#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidGPLabel, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidGPLabel(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Title", "ZORUnicodeString", false, &ZORVidGPLabel::GetTitle,
                                            &ZORVidGPLabel::SetTitle);
  io_builder.SetProperties_int("CropPolicy", "int", false, &ZORVidGPLabel::GetCropPolicy,
                               &ZORVidGPLabel::SetCropPolicy);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidGPLabel>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidGPLabel, BuildZORVidGPLabel)

void ZORVidGPLabel::SetTitle(const ZORUnicodeString& i_title) {
  if (_title == i_title) return;
  _title = i_title;
  ZOR_ANNOUNCE_PROPERTY(this, "Title");
}

void ZORVidGPLabel::SetCropPolicy(int i_policy) {
  if (_cropPolicy == i_policy) return;
  _cropPolicy = i_policy;
  ZOR_ANNOUNCE_PROPERTY(this, "CropPolicy");
}

ZORString ZORVidGPLabel::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
