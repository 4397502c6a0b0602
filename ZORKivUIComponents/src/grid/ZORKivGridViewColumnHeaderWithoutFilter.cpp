/*
 * Holds a column header's label, its content widget and its filter check box widget, and makes
 * them reachable by name through a meta class and an introspection extension. Setters leave early
 * when nothing changes, and otherwise store the value before announcing it, so that a reader told
 * of the change finds the new value. A header click is reported twice: first as a property change,
 * then as a notification sent through the header's callback manager.
 */
#include "ZORKivGridViewColumnHeaderWithoutFilter.h"

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORCallbackManager.h"
#include "ZORInterfaceDictionary.h"
#include "ZORKivCommonUIHeaderRightClickNotification.h"
#include "ZORKivGridViewColumnHeaderWithoutFilterSYPIntro.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidWidget.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnHeaderWithoutFilter, ZORVidGridViewColumnHeader, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnHeaderWithoutFilterSYPIntro, ZORSYPIntrospectableAdapter, "ZORNull")

namespace {
using Header = ZORKivGridViewColumnHeaderWithoutFilter;
using Host = ZORVidGridViewColumnHeader;

// Every property is declared here, the host header's included, in the
// order templates and tools list them; the meta class names no base.
void BuildZORKivGridViewColumnHeaderWithoutFilter(ZORSYPMetaClassBuilder& io_builder) {
  // Properties bound to Header use this class's accessors, those bound to Host the base's. The
  // type name given as text has to agree with what the accessors take and return.
  io_builder.SetProperties("ContentFilterColumnCheckBox", "ZORVidWidget", false,
                           &Header::GetContentFilterColumnCheckBox, &Header::SetContentFilterColumnCheckBox);
  io_builder.SetProperties("Content", "ZORVidWidget", false, &Header::GetContent, &Header::SetContent);
  io_builder.SetProperties("TooltipImageDimension", "ZORMathPoint2Df", false, &Host::GetTooltipImageDimension,
                           &Host::SetTooltipImageDimension);
  io_builder.SetProperties("TooltipShortHelpImageDimension", "ZORMathPoint2Df", false,
                           &Host::GetTooltipShortHelpImageDimension, &Host::SetTooltipShortHelpImageDimension);
  io_builder.SetProperties("TooltipLongHelpImageDimension", "ZORMathPoint2Df", false,
                           &Host::GetTooltipLongHelpImageDimension, &Host::SetTooltipLongHelpImageDimension);
  io_builder.SetProperties("TooltipProvider", "ZORISYPIntrospectableProvider", false, &Host::GetTooltipProvider,
                           &Host::SetTooltipProvider);
  io_builder.SetProperties("Name", "ZORString", false, &Host::GetName, &Host::SetName);
  io_builder.SetProperties_int("FilterColumnCheckBoxVisibleFlag", "bool", false,
                               &Header::GetFilterColumnCheckBoxVisibleFlag,
                               &Header::SetFilterColumnCheckBoxVisibleFlag);
  io_builder.SetProperties_int("AutoDetectTooltipTypeFlag", "bool", false, &Host::GetAutoDetectTooltipTypeFlag,
                               &Host::SetAutoDetectTooltipTypeFlag);
  io_builder.SetProperties_ZORUnicodeString("Label", "ZORUnicodeString", false, &Header::GetLabel, &Header::SetLabel);
// One argument yields both the property name and its accessors: TooltipTitle declares
// "TooltipTitle" with Host::GetTooltipTitle and Host::SetTooltipTitle. It fits only
// ZORUnicodeString properties whose accessors follow that naming, which is why "Name", a
// ZORString, is declared separately.
#define ZOR_HOST_TEXT(Name) \
  io_builder.SetProperties_ZORUnicodeString(#Name, "ZORUnicodeString", false, &Host::Get##Name, &Host::Set##Name);
  ZOR_HOST_TEXT(TooltipTitle)
  ZOR_HOST_TEXT(TooltipShortHelp)
  ZOR_HOST_TEXT(TooltipLongHelp)
  ZOR_HOST_TEXT(TooltipImage)
  ZOR_HOST_TEXT(TooltipShortHelpImage)
  ZOR_HOST_TEXT(TooltipLongHelpImage)
  ZOR_HOST_TEXT(ShortTooltipTemplateName)
  ZOR_HOST_TEXT(LongTooltipTemplateName)
  ZOR_HOST_TEXT(ShortTooltipStyleSheet)
  ZOR_HOST_TEXT(LongTooltipStyleSheet)
#undef ZOR_HOST_TEXT
  io_builder.SetEventHandlers("SendCheckBoxClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::SendCheckBoxClicked>);
  io_builder.SetEventHandlers("FilterColumnCheckBoxClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::FilterColumnCheckBoxClicked>);
  // "HeaderClicked" is a handler here, not an event. This meta class declares no events, so a
  // click is observed through what the handler sends out.
  io_builder.SetEventHandlers("HeaderClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::HeaderClicked>);
  // Because no base is named, a property that the host header gains later has to be added above to
  // be found by name.
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Header>, nullptr);
}

// The header answers ZORISYPIntrospectable through its own extension.
const bool kIntrospectionDeclared = [] {
  // The class is given as text, so this string must follow any rename of the class. The
  // declaration runs once, during static initialization; the constant only gives the lambda a
  // place to run.
  ZORInterfaceDictionary::Declare("ZORKivGridViewColumnHeaderWithoutFilter", IID_ZORISYPIntrospectable,
                                  &ZORToCreateBOA<ZORKivGridViewColumnHeaderWithoutFilterSYPIntro>);
  return true;
}();
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivGridViewColumnHeaderWithoutFilter,
                                    BuildZORKivGridViewColumnHeaderWithoutFilter)

ZORKivGridViewColumnHeaderWithoutFilter::ZORKivGridViewColumnHeaderWithoutFilter() = default;

ZORKivGridViewColumnHeaderWithoutFilter::ZORKivGridViewColumnHeaderWithoutFilter(int i_number) : _number(i_number) {}

ZORKivGridViewColumnHeaderWithoutFilter::~ZORKivGridViewColumnHeaderWithoutFilter() {
  // The content is let go before the check box. Without these two lines the order would follow
  // from the member declarations instead.
  _content.Reset();
  _filterColumnCheckBox.Reset();
}

ZORString ZORKivGridViewColumnHeaderWithoutFilter::GetResourceFilename(int i_level) const {
  // Level 0 or below means this class; level 1 reaches the base as 0 and so gives the base's own
  // answer.
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidGridViewColumnHeader::GetResourceFilename(i_level - 1);
}

void ZORKivGridViewColumnHeaderWithoutFilter::SetLabel(const ZORUnicodeString& i_label) {
  // Besides saving an announcement, this ends a round trip: a listener that writes the announced
  // label straight back gets no second announcement.
  if (i_label == _label) return;
  _label = i_label;
  ZORKivIntrospection::AnnounceProperty(this, "Label");
}

void ZORKivGridViewColumnHeaderWithoutFilter::SetFilterColumnCheckBoxVisibleFlag(const unsigned char& i_visible) {
  // The bytes are compared, not their truth: going from 1 to 2 counts as a change and is
  // announced, though both mean visible.
  if (i_visible == _filterColumnCheckBoxVisible) return;
  _filterColumnCheckBoxVisible = i_visible;
  ZORKivIntrospection::AnnounceProperty(this, "FilterColumnCheckBoxVisibleFlag");
}

void ZORKivGridViewColumnHeaderWithoutFilter::SetContentFilterColumnCheckBox(ZORVidWidget* i_checkBox) {
  // Widgets are compared by address, so a different widget with equal content still counts as a
  // change. Null is accepted and clears the slot; setting null when there is no widget does
  // nothing.
  if (i_checkBox == _filterColumnCheckBox.Get()) return;
  _filterColumnCheckBox = i_checkBox;
  ZORKivIntrospection::AnnounceProperty(this, "ContentFilterColumnCheckBox");
}

ZORVidWidget* ZORKivGridViewColumnHeaderWithoutFilter::GetContentFilterColumnCheckBox() const {
  return _filterColumnCheckBox.Get();
}

void ZORKivGridViewColumnHeaderWithoutFilter::SetContent(ZORVidWidget* i_content) {
  if (i_content == _content.Get()) return;
  // Only the reference is switched: no call is made here to detach or destroy the previous widget,
  // so whoever replaces it has to see to that.
  _content = i_content;
  ZORKivIntrospection::AnnounceProperty(this, "Content");
}

ZORVidWidget* ZORKivGridViewColumnHeaderWithoutFilter::GetContent() const { return _content.Get(); }

void ZORKivGridViewColumnHeaderWithoutFilter::HeaderClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // A PropertiesChanged handler may drop the last other reference to the header, which is still
  // needed below as the source of the notification.
  ZORVar<ZORKivGridViewColumnHeaderWithoutFilter> keepAlive(this);
  // Not a declared property: PropertiesChanged handlers see the click.
  ZORKivIntrospection::AnnounceProperty(this, "HeaderClicked");
  // Callback subscribers receive this notification type for a call of HeaderClicked, so it is the
  // type they have to subscribe to.
  auto notification = ZORNew<ZORKivCommonUIHeaderRightClickNotification>();
  // Sent through the manager of this header, so a callback must be added to the header itself to
  // receive it. It runs after the PropertiesChanged handlers, and sees whatever they changed.
  GetDefaultCallbackManager(this)->DispatchCallbacks(notification.get(), this);
}

void ZORKivGridViewColumnHeaderWithoutFilter::SendCheckBoxClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {}

void ZORKivGridViewColumnHeaderWithoutFilter::FilterColumnCheckBoxClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {}
