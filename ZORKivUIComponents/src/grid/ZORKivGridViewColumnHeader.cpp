/*
 * Holds a grid column header's id, label, icon and filter state, and declares them to a meta class
 * along with the header's events and handlers, so that they can be reached by name. Setters store
 * the value and have the property announced. Incoming clicks and popup closings arrive at the
 * On... handlers, which leave the received arguments behind and send a fresh event of the header's
 * own to the handlers kept in _support. Each event is made on its first request, by one factory
 * that they share.
 */
#include "ZORKivGridViewColumnHeader.h"

#include "ZORCheck.h"
#include "ZORKivIntrospection.h"
#include "ZORMsgCatalog.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidWidget.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnHeader, ZORVidGridViewColumnHeader, "ZORNull")

namespace {
using Header = ZORKivGridViewColumnHeader;

// The property names here are the same strings that the setters announce, so a rename has to be
// made in both places.
void BuildZORKivGridViewColumnHeader(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("FilterPopupWidget", "ZORVidWidget", false, &Header::GetFilterPopupWidget,
                           &Header::SetFilterPopupWidget);
  io_builder.SetProperties_int("FilterPopupVisibility", "bool", false, &Header::GetFilterPopupVisibility,
                               &Header::SetFilterPopupVisibility);
  io_builder.SetProperties_int("FilterOn", "bool", false, &Header::GetFilterOn, &Header::SetFilterOn);
  io_builder.SetProperties_ZORUnicodeString("ColumnId", "ZORUnicodeString", false, &Header::GetColumnId,
                                            &Header::SetColumnId);
  // These two texts have no setter because their getters work them out on each read.
  io_builder.SetProperties_ZORUnicodeString("FilterTooltip", "ZORUnicodeString", true, &Header::GetFilterTooltip);
  io_builder.SetProperties_ZORUnicodeString("FilterIcon", "ZORUnicodeString", true, &Header::GetFilterIcon);
  io_builder.SetProperties_ZORUnicodeString("ColumnIcon", "ZORUnicodeString", false, &Header::GetColumnIcon,
                                            &Header::SetColumnIcon);
  io_builder.SetProperties_ZORUnicodeString("ColumnLabel", "ZORUnicodeString", false, &Header::GetColumnLabel,
                                            &Header::SetColumnLabel);
  io_builder.SetEvents("FilterClicked", &Header::FilterClicked);
  io_builder.SetEvents("FilterPopupAutoHide", &Header::FilterPopupAutoHide);
  io_builder.SetEvents("HeaderRightClicked", &Header::HeaderRightClicked);
  io_builder.SetEvents("HeaderClicked", &Header::HeaderClicked);
  io_builder.SetEventHandlers("OnFilterClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::OnFilterClicked>);
  io_builder.SetEventHandlers("OnFilterPopupAutoHide", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::OnFilterPopupAutoHide>);
  io_builder.SetEventHandlers("OnHeaderRightClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::OnHeaderRightClicked>);
  // This handler takes mouse arguments, unlike the others, so the type named here has to stay in
  // step with the method's signature.
  io_builder.SetEventHandlers("OnHeaderClicked", "ZORVidMouseEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Header::OnHeaderClicked>);
  // The base meta class is named, so only what this class adds is declared above.
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Header>, "ZORVidGridViewColumnHeader");
}

// The events are all made for plain ZORSYPEventArgs, which is what _PassOn creates. This holds for
// HeaderClicked too, though its handler receives mouse arguments.
ZORSYPEvent* NewHeaderEvent(const char* i_name) {
  return ZORKivIntrospection::NewEvent(Header::GetEventFactory(), i_name, 2, ZORSYPEventArgs::MetaObject(),
                                       Header::MetaObject());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivGridViewColumnHeader, BuildZORKivGridViewColumnHeader)

ZORKivGridViewColumnHeader::ZORKivGridViewColumnHeader() { SetFilterOn(0); }

ZORKivGridViewColumnHeader::ZORKivGridViewColumnHeader(const ZORUnicodeString& i_columnLabel,
                                                       const ZORUnicodeString& i_columnIcon)
    : _columnLabel(i_columnLabel), _columnIcon(i_columnIcon) {
  // Going through the setter announces the filter state, whereas the label and icon above are
  // stored directly.
  SetFilterOn(0);
}

ZORKivGridViewColumnHeader::~ZORKivGridViewColumnHeader() = default;

ZORSYPEventFactory* ZORKivGridViewColumnHeader::GetEventFactory() {
  // Built on the first call. The events are static objects that ask for the factory while they are
  // being made, so it exists in time whatever the order of static initialization.
  static ZORSYPEventFactory factory;
  return &factory;
}

ZORSYPEvent* ZORKivGridViewColumnHeader::FilterClicked() {
  // Every call returns the same pointer, so a handler added for this event and the event sent by
  // _PassOn refer to one object.
  static ZORSYPEvent* const event = NewHeaderEvent("FilterClicked");
  return event;
}
ZORSYPEvent* ZORKivGridViewColumnHeader::FilterPopupAutoHide() {
  static ZORSYPEvent* const event = NewHeaderEvent("FilterPopupAutoHide");
  return event;
}
ZORSYPEvent* ZORKivGridViewColumnHeader::HeaderRightClicked() {
  static ZORSYPEvent* const event = NewHeaderEvent("HeaderRightClicked");
  return event;
}
ZORSYPEvent* ZORKivGridViewColumnHeader::HeaderClicked() {
  static ZORSYPEvent* const event = NewHeaderEvent("HeaderClicked");
  return event;
}

void ZORKivGridViewColumnHeader::SetColumnId(const ZORUnicodeString& i_columnId) {
  // The helper receives the field itself and does both the storing and the announcing.
  ZORKivIntrospection::SetAndAnnounce(this, _columnId, i_columnId, "ColumnId");
}

void ZORKivGridViewColumnHeader::SetColumnLabel(const ZORUnicodeString& i_label) {
  // Stored without a comparison: setting the same label again asks for another announcement.
  _columnLabel = i_label;
  ZORKivIntrospection::AnnounceProperty(this, "ColumnLabel");
}

void ZORKivGridViewColumnHeader::SetColumnIcon(const ZORUnicodeString& i_icon) {
  _columnIcon = i_icon;
  ZORKivIntrospection::AnnounceProperty(this, "ColumnIcon");
}

void ZORKivGridViewColumnHeader::SetFilterOn(int i_filterOn) {
  _filterOn = i_filterOn;
  // The icon is computed from _filterOn, so its readers must be told as well. SetFilterOn(1)
  // announces "FilterOn" and, if that call returns true, "FilterIcon", whose getter now gives
  // I_QamFilterOn.png. The field has to be set before either call.
  if (ZORKivIntrospection::AnnounceProperty(this, "FilterOn"))
    ZORKivIntrospection::AnnounceProperty(this, "FilterIcon");
}

void ZORKivGridViewColumnHeader::SetFilterPopupVisibility(const int& i_visibility) {
  ZORKivIntrospection::SetAndAnnounce(this, _filterPopupVisibility, i_visibility, "FilterPopupVisibility");
}

void ZORKivGridViewColumnHeader::SetFilterPopupWidget(ZORVidWidget* i_widget) {
  _filterPopupWidget = i_widget;
  ZORKivIntrospection::AnnounceProperty(this, "FilterPopupWidget");
}

ZORUnicodeString ZORKivGridViewColumnHeader::GetFilterIcon() const {
  // Any value other than 0 counts as on, so 2 or -1 also gives the "on" icon.
  return _filterOn != 0 ? "I_QamFilterOn.png" : "I_QamFilterOff.png";
}

ZORString ZORKivGridViewColumnHeader::GetResourceFilename(int i_level) const {
  // Each class answers level 0 or below with its own name and hands the rest to its base, less
  // one: level 2 here is level 1 for the base.
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidGridViewColumnHeader::GetResourceFilename(i_level - 1);
}

HRESULT ZORKivGridViewColumnHeader::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORKivGridViewColumnHeader::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}

int ZORKivGridViewColumnHeader::Dispatch(ZORSYPEventArgs* i_args) {
  // Null arguments give 0, the result that _PassOn treats as a failure.
  if (!i_args) return 0;
  return ZORKivIntrospection::DispatchOver(&_support, this, i_args);
}

void ZORKivGridViewColumnHeader::_PassOn(ZORSYPEvent* i_event) {
  // A handler may release the header while Dispatch is still working with _support, which is a
  // member of it.
  ZORBaseUnknown_var keepAlive(this);
  auto srArgs = ZORNew<ZORSYPEventArgs>(i_event);
  // A result of 0 is reported through the check and not returned, so the On... handlers and their
  // callers do not learn of it.
  if (!Dispatch(srArgs.get())) Check_TRUE_Failed__("Dispatch(srArgs)", __FILE__, __LINE__);
}

// Sender and arguments are ignored, so this handler can be called with null for both.
void ZORKivGridViewColumnHeader::OnFilterClicked(ZORBaseUnknown*, ZORSYPEventArgs*) { _PassOn(FilterClicked()); }

void ZORKivGridViewColumnHeader::OnFilterPopupAutoHide(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _PassOn(FilterPopupAutoHide());
}

void ZORKivGridViewColumnHeader::OnHeaderRightClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _PassOn(HeaderRightClicked());
}

void ZORKivGridViewColumnHeader::OnHeaderClicked(ZORBaseUnknown* i_sender, ZORVidMouseEventArgs* i_args) {
  // Both pointers are required here although neither is passed on: a call lacking one sends no
  // event.
  if (i_sender && i_args) _PassOn(HeaderClicked());
}

ZORUnicodeString ZORKivGridViewColumnHeader::GetFilterTooltip() const {
  // Level 0 selects the catalog named after this class, not the base's. Nothing is cached, so the
  // message is built again on each read.
  return ZORMsgCatalog::BuildMessage(GetResourceFilename(0), "ColumnFilter.Tooltip", ZORListValZORUnicodeString(),
                                     ZORUnicodeString());
}
