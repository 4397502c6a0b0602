// ZORVidGridViewColumnHeader: the description of one column header of a
// grid view (not a widget): its name and its tooltip settings (title,
// short and long help, images and their dimensions, the templates and
// style sheets of the short and long tooltips, a provider object that
// fills the tooltip, and whether the kind of tooltip is detected).
//
// Introspectable: the properties of the same names ("Name", "TooltipTitle",
// ...) are declared by its meta class, and subclasses inherit them. The
// setters store what they are given and announce nothing. "TooltipProvider"
// takes null or a ZORISYPIntrospectableProvider (any other object is
// refused by name with E_INVALIDARG), and the header holds it.
// GetResourceFilename(0) is the class name; the class has no resource
// above level 0. CreateItself makes the header's widget: none here.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORISYPIntrospectableProvider.h"
#include "ZORMathPoint2Df.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORVidWidget;

class ZORVidGridViewColumnHeader : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORVidGridViewColumnHeader)
 public:
  ZORVidGridViewColumnHeader() = default;

  // The resource name at i_level: the class name at level 0 (or less),
  // empty above it; a subclass answers with its own name first.
  virtual ZORString GetResourceFilename(int i_level) const;
  // The widget that shows the header; null here, and in every header the
  // toolkit and the library define.
  virtual ZORVidWidget* CreateItself() { return nullptr; }

  // The column's name, empty at first; stored as given.
  const ZORString& GetName() const { return _name; }
  void SetName(const ZORString& i_name) { _name = i_name; }
  // Whether the kind of tooltip is detected: 0 at first, stored as 0 or 1
  // (any non-zero value is 1).
  int GetAutoDetectTooltipTypeFlag() const { return _autoDetectTooltipType; }
  void SetAutoDetectTooltipTypeFlag(int i_flag) { _autoDetectTooltipType = i_flag ? 1 : 0; }
  // The object that fills the tooltip, or null (the default); the header
  // holds a reference to it.
  ZORISYPIntrospectableProvider* GetTooltipProvider() const { return _tooltipProvider.get(); }
  void SetTooltipProvider(ZORISYPIntrospectableProvider* i_provider) { _tooltipProvider = i_provider; }

#define ZOR_HEADER_TEXT(Name)                                           \
  const ZORUnicodeString& Get##Name() const { return _texts[k##Name]; } \
  void Set##Name(const ZORUnicodeString& i_value) { _texts[k##Name] = i_value; }
  ZOR_HEADER_TEXT(TooltipTitle)
  ZOR_HEADER_TEXT(TooltipShortHelp)
  ZOR_HEADER_TEXT(TooltipLongHelp)
  ZOR_HEADER_TEXT(TooltipImage)
  ZOR_HEADER_TEXT(TooltipShortHelpImage)
  ZOR_HEADER_TEXT(TooltipLongHelpImage)
  ZOR_HEADER_TEXT(ShortTooltipTemplateName)
  ZOR_HEADER_TEXT(LongTooltipTemplateName)
  ZOR_HEADER_TEXT(ShortTooltipStyleSheet)
  ZOR_HEADER_TEXT(LongTooltipStyleSheet)
#undef ZOR_HEADER_TEXT

#define ZOR_HEADER_DIMENSION(Name)                                          \
  const ZORMathPoint2Df& Get##Name() const { return _dimensions[k##Name]; } \
  void Set##Name(const ZORMathPoint2Df& i_value) { _dimensions[k##Name] = i_value; }
  ZOR_HEADER_DIMENSION(TooltipImageDimension)
  ZOR_HEADER_DIMENSION(TooltipShortHelpImageDimension)
  ZOR_HEADER_DIMENSION(TooltipLongHelpImageDimension)
#undef ZOR_HEADER_DIMENSION

 private:
  enum Text {
    kTooltipTitle,
    kTooltipShortHelp,
    kTooltipLongHelp,
    kTooltipImage,
    kTooltipShortHelpImage,
    kTooltipLongHelpImage,
    kShortTooltipTemplateName,
    kLongTooltipTemplateName,
    kShortTooltipStyleSheet,
    kLongTooltipStyleSheet,
    kTextCount
  };
  enum Dimension {
    kTooltipImageDimension,
    kTooltipShortHelpImageDimension,
    kTooltipLongHelpImageDimension,
    kDimensionCount
  };

  ZORString _name;
  int _autoDetectTooltipType = 0;
  ZORISYPIntrospectableProvider_var _tooltipProvider;
  ZORUnicodeString _texts[kTextCount];
  ZORMathPoint2Df _dimensions[kDimensionCount];
};

using ZORVidGridViewColumnHeader_var = ZORVar<ZORVidGridViewColumnHeader>;
