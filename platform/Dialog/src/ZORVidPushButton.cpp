/*
 * Implements a push button with a title, an icon and one event, and registers them for lookup by
 * name. Both setters store and announce through ZORSYPSetAndAnnounce. A user's press goes from
 * _Press to ZORDialogUser::FireUserEvent, which dispatches Activated only when the button and the
 * widgets above it are visible and enabled.
 */
#include "ZORVidPushButton.h"

#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidPushButton, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidPushButton(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Title", "ZORUnicodeString", false, &ZORVidPushButton::GetTitle,
                                            &ZORVidPushButton::SetTitle);
  io_builder.SetProperties_ZORUnicodeString("Icon", "ZORUnicodeString", false, &ZORVidPushButton::GetIcon,
                                            &ZORVidPushButton::SetIcon);
  io_builder.SetEvents("Activated", &ZORVidPushButton::Activated);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidPushButton>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidPushButton, BuildZORVidPushButton)

ZORSYPEvent* ZORVidPushButton::Activated() {
  // The static is made on the first call and then reused, so every push button gives the same
  // event pointer.
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("Activated", 2, ZORSYPEventArgs::MetaObject(), ZORVidPushButton::MetaObject());
  return event;
}

void ZORVidPushButton::SetTitle(const ZORUnicodeString& i_title) {
  ZORSYPSetAndAnnounce(this, _title, i_title, "Title");
}

void ZORVidPushButton::SetIcon(const ZORUnicodeString& i_icon) { ZORSYPSetAndAnnounce(this, _icon, i_icon, "Icon"); }

bool ZORVidPushButton::_Press() { return ZORDialogUser::FireUserEvent(*this, Activated()); }

// Level 0 answers with ClassName(); level 1 becomes level 0 of ZORVidCtl, so _BuildFrom tries the
// button's own style before those of its bases.
ZORString ZORVidPushButton::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
