/*
 * A push button control with an icon name and a tooltip, both exposed as properties, and a Pressed
 * event. The setters store and announce a value, while _Press plays the user's part and raises the
 * event without changing any button state.
 */
#include "ZORVidCtlButton.h"

#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlButton, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlButton(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("IconName", "ZORUnicodeString", false, &ZORVidCtlButton::GetIconName,
                                            &ZORVidCtlButton::SetIconName);
  io_builder.SetProperties_ZORUnicodeString("Tooltip", "ZORUnicodeString", false, &ZORVidCtlButton::GetTooltip,
                                            &ZORVidCtlButton::SetTooltip);
  io_builder.SetEvents("Pressed", &ZORVidCtlButton::Pressed);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlButton>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlButton, BuildZORVidCtlButton)

ZORSYPEvent* ZORVidCtlButton::Pressed() {
  // Built on the first call and shared by all buttons, so a handler and a dispatch refer to the
  // same event object.
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("Pressed", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlButton::MetaObject());
  return event;
}

void ZORVidCtlButton::SetIconName(const ZORUnicodeString& i_iconName) {
  // The announced name has to match the one registered in BuildZORVidCtlButton, or listeners would
  // be told of a different property.
  ZORSYPSetAndAnnounce(this, _iconName, i_iconName, "IconName");
}

void ZORVidCtlButton::SetTooltip(const ZORUnicodeString& i_tooltip) {
  ZORSYPSetAndAnnounce(this, _tooltip, i_tooltip, "Tooltip");
}

// Whether the press counts is decided by FireUserEvent, whose result is passed straight back.
bool ZORVidCtlButton::_Press() { return ZORDialogUser::FireUserEvent(*this, Pressed()); }

ZORString ZORVidCtlButton::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
