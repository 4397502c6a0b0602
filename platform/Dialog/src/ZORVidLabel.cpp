/*
 * Implements a label control with a text and a tooltip, both registered as named properties over
 * the same accessors that direct callers use. A setter passes its field, the new value and the
 * property name to a shared helper, so the name there has to match the registered one.
 */
#include "ZORVidLabel.h"

#include "ZORSYPAnnounce.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidLabel, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidLabel(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Text", "ZORUnicodeString", false, &ZORVidLabel::GetText,
                                            &ZORVidLabel::SetText);
  io_builder.SetProperties_ZORUnicodeString("Tooltip", "ZORUnicodeString", false, &ZORVidLabel::GetTooltip,
                                            &ZORVidLabel::SetTooltip);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidLabel>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidLabel, BuildZORVidLabel)

void ZORVidLabel::SetText(const ZORUnicodeString& i_text) { ZORSYPSetAndAnnounce(this, _text, i_text, "Text"); }

void ZORVidLabel::SetTooltip(const ZORUnicodeString& i_tooltip) {
  ZORSYPSetAndAnnounce(this, _tooltip, i_tooltip, "Tooltip");
}

// Level 0 or below gives this class's name; level 2 asks the base for its level 1.
ZORString ZORVidLabel::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
