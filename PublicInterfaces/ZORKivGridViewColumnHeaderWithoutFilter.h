// ZORKivGridViewColumnHeaderWithoutFilter: the description of a grid column
// header without a value filter: a label, a section, a content widget, an
// optional filter-column check box and the host header's tooltip settings.
//
// Introspectable through its own meta class, which declares every property
// itself (no base class): "ContentFilterColumnCheckBox", "Content",
// "TooltipImageDimension", "TooltipShortHelpImageDimension",
// "TooltipLongHelpImageDimension", "TooltipProvider", "Name",
// "FilterColumnCheckBoxVisibleFlag", "AutoDetectTooltipTypeFlag", "Label",
// "TooltipTitle", "TooltipShortHelp", "TooltipLongHelp", "TooltipImage",
// "TooltipShortHelpImage", "TooltipLongHelpImage",
// "ShortTooltipTemplateName", "LongTooltipTemplateName",
// "ShortTooltipStyleSheet", "LongTooltipStyleSheet"; all read-write. A value
// of the wrong kind (an object that is not a widget for "Content", a box of
// another type for "Name") is refused with E_INVALIDARG and changes
// nothing; null clears an object property. Label, content, check box and
// check-box visibility announce a change, and nothing when the value is
// the one held; the section is no property and is never announced.
//
// Handlers for its template (ZORSYPEventArgs): "HeaderClicked" announces
// "HeaderClicked" to PropertiesChanged handlers, then sends one
// ZORKivCommonUIHeaderRightClickNotification to the header's callback
// subscribers; "SendCheckBoxClicked" and "FilterColumnCheckBoxClicked" do
// nothing.
//
// The widgets are referred to, not owned: they are held by weak reference
// and read as null once they are gone.
#pragma once

#include "ZORVidGridViewColumnHeader.h"
#include "ZORVidWidget.h"
#include "ZORWeakRef.h"

class ZORSYPEventArgs;

class ZORKivGridViewColumnHeaderWithoutFilter : public ZORVidGridViewColumnHeader {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnHeaderWithoutFilter)
 public:
  ZORKivGridViewColumnHeaderWithoutFilter();
  // The number is kept; nothing uses it.
  explicit ZORKivGridViewColumnHeaderWithoutFilter(int i_number);
  // Lets go of the widgets, which it never owned.
  ~ZORKivGridViewColumnHeaderWithoutFilter() override;

  // Property "Label": the header's text; the setter announces it when it
  // changes.
  const ZORUnicodeString& GetLabel() const { return _label; }
  void SetLabel(const ZORUnicodeString& i_label);
  // The section the header belongs to: kept for its owner, no property, never
  // announced.
  const ZORUnicodeString& GetSection() const { return _section; }
  void SetSection(const ZORUnicodeString& i_section) { _section = i_section; }
  // Property "FilterColumnCheckBoxVisibleFlag" (a flag, 1 by default): whether
  // the filter-column check box shows; the setter announces it when it changes.
  unsigned char GetFilterColumnCheckBoxVisibleFlag() const { return _filterColumnCheckBoxVisible; }
  void SetFilterColumnCheckBoxVisibleFlag(const unsigned char& i_visible);

  // Properties "ContentFilterColumnCheckBox" and "Content": the check box and
  // the content widget, held by weak reference (null once gone). Each setter
  // announces its property when the widget changes.
  virtual void SetContentFilterColumnCheckBox(ZORVidWidget* i_checkBox);
  virtual ZORVidWidget* GetContentFilterColumnCheckBox() const;
  virtual void SetContent(ZORVidWidget* i_content);
  virtual ZORVidWidget* GetContent() const;

  // The header's own widget: none (null).
  ZORVidWidget* CreateItself() override { return nullptr; }
  // The class name at level 0 (the style of its look in a grid's style
  // sheet), the host header's answer for level - 1 above.
  ZORString GetResourceFilename(int i_level) const override;

  // Handlers for the header's template, as described above: HeaderClicked
  // announces "HeaderClicked" and notifies the callback subscribers; the two
  // others do nothing.
  void HeaderClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void SendCheckBoxClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void FilterColumnCheckBoxClicked(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

 private:
  ZORUnicodeString _label;
  ZORUnicodeString _section;
  unsigned char _filterColumnCheckBoxVisible = 1;
  ZORWeakRef<ZORVidWidget> _content;
  ZORWeakRef<ZORVidWidget> _filterColumnCheckBox;
  [[maybe_unused]] int _number = 0;  // the constructor's number, kept; nothing reads it
};

using ZORKivGridViewColumnHeaderWithoutFilter_var = ZORVar<ZORKivGridViewColumnHeaderWithoutFilter>;
