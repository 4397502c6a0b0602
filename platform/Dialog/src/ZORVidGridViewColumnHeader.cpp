/*
 * Describes a grid column header to the property system: a name, a tooltip provider with its
 * detection flag, and the texts, templates, style sheets and image sizes of its tooltips. The
 * builder ties property names to getter and setter pairs and then creates the metaclass, which can
 * make new instances.
 */
#include "ZORVidGridViewColumnHeader.h"

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidGridViewColumnHeader, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORMathPoint2Df, ZORISYPValues, "ZORNull")

namespace {
using H = ZORVidGridViewColumnHeader;

void BuildZORVidGridViewColumnHeader(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("Name", "ZORString", false, &H::GetName, &H::SetName);
  // Registered through the int variant, though the declared type name is "bool".
  io_builder.SetProperties_int("AutoDetectTooltipTypeFlag", "bool", false, &H::GetAutoDetectTooltipTypeFlag,
                               &H::SetAutoDetectTooltipTypeFlag);
  io_builder.SetProperties("TooltipProvider", "ZORISYPIntrospectableProvider", false, &H::GetTooltipProvider,
                           &H::SetTooltipProvider);
// One word supplies the registered string and both accessor names: TooltipTitle gives
// "TooltipTitle", GetTooltipTitle and SetTooltipTitle. Renaming an accessor therefore renames the
// property that callers look up.
#define ZOR_TEXT_PROPERTY(Name) \
  io_builder.SetProperties_ZORUnicodeString(#Name, "ZORUnicodeString", false, &H::Get##Name, &H::Set##Name);
  ZOR_TEXT_PROPERTY(TooltipTitle)
  ZOR_TEXT_PROPERTY(TooltipShortHelp)
  ZOR_TEXT_PROPERTY(TooltipLongHelp)
  ZOR_TEXT_PROPERTY(TooltipImage)
  ZOR_TEXT_PROPERTY(TooltipShortHelpImage)
  ZOR_TEXT_PROPERTY(TooltipLongHelpImage)
  ZOR_TEXT_PROPERTY(ShortTooltipTemplateName)
  ZOR_TEXT_PROPERTY(LongTooltipTemplateName)
  ZOR_TEXT_PROPERTY(ShortTooltipStyleSheet)
  ZOR_TEXT_PROPERTY(LongTooltipStyleSheet)
#undef ZOR_TEXT_PROPERTY
#define ZOR_DIMENSION_PROPERTY(Name) \
  io_builder.SetProperties(#Name, "ZORMathPoint2Df", false, &H::Get##Name, &H::Set##Name);
  ZOR_DIMENSION_PROPERTY(TooltipImageDimension)
  ZOR_DIMENSION_PROPERTY(TooltipShortHelpImageDimension)
  ZOR_DIMENSION_PROPERTY(TooltipLongHelpImageDimension)
#undef ZOR_DIMENSION_PROPERTY
  io_builder.CreateMetaClass(&ZORObjectModel::Create<H>, "ZORBaseUnknown");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidGridViewColumnHeader, BuildZORVidGridViewColumnHeader)

ZORString ZORVidGridViewColumnHeader::GetResourceFilename(int i_level) const {
  // No base class is asked here, so level 1 and above end the search with an empty string.
  return i_level <= 0 ? ZORString(ClassName()) : ZORString();
}
