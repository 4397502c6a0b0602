/*
 * Implements a label control with a title and a crop policy, and registers both as named
 * properties, so a call by name reaches the same getters and setters as direct code. Both setters
 * go through one helper that receives the field, the new value and the property name.
 */
#include "ZORVidGPLabel.h"

#include "ZORSYPAnnounce.h"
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

void ZORVidGPLabel::SetTitle(const ZORUnicodeString& i_title) { ZORSYPSetAndAnnounce(this, _title, i_title, "Title"); }

void ZORVidGPLabel::SetCropPolicy(int i_policy) { ZORSYPSetAndAnnounce(this, _cropPolicy, i_policy, "CropPolicy"); }

// Level 0 or below gives this class's own name; a higher level goes to the base less one, so level
// 1 here is level 0 there.
ZORString ZORVidGPLabel::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
