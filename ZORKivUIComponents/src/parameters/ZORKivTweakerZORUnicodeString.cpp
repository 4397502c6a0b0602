/*
 * Adds a "Color" property, a style sheet and a resource name to the string tweaker it derives
 * from. The property is registered for introspection with the getter and setter below, and the
 * setter announces each assignment.
 */
#include "ZORKivTweakerZORUnicodeString.h"

#include "ZORKivColorCopy.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORKivTweakerZORUnicodeString, ZORVidCtlTweakerZORUnicodeString, "ZORNull")

namespace {
void BuildZORKivTweakerZORUnicodeString(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("Color", "ZORVidColor", false, &ZORKivTweakerZORUnicodeString::GetColor,
                           &ZORKivTweakerZORUnicodeString::SetColor);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORKivTweakerZORUnicodeString>,
                             "ZORVidCtlTweakerZORUnicodeString");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivTweakerZORUnicodeString, BuildZORKivTweakerZORUnicodeString)

ZORKivTweakerZORUnicodeString::ZORKivTweakerZORUnicodeString() { SetStyleSheetName("ZORKivCommonUITweakers.sypstyle"); }

// For a palette colour the result does not carry the stored red, green and blue bytes;
// ZORKivColorCopy leaves them at their defaults.
ZORVidColor ZORKivTweakerZORUnicodeString::GetColor() const { return ZORKivColorCopy(_color); }

void ZORKivTweakerZORUnicodeString::SetColor(ZORVidColor& i_color) {
  // Stored before the announcement, so that a listener reading the property gets the new colour.
  _color = i_color;
  ZORKivIntrospection::AnnounceProperty(this, "Color");
}

ZORString ZORKivTweakerZORUnicodeString::GetResourceFilename(int i_level) const {
  // Level 0 or less is this class's own name; level 2 asks the base class for its level 1.
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtlTweakerZORUnicodeString::GetResourceFilename(i_level - 1);
}
