/*
 * A control that reports left and right clicks as two separate events. _Click and _RightClick both
 * go through _Fire, which checks that the user can reach the control and then dispatches mouse
 * arguments carrying the event and the button.
 */
#include "ZORVidCtlClickArea.h"

#include "ZORDialogUser.h"
#include "ZORSYPEvent.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidMouseEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlClickArea, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlClickArea(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetEvents("LeftClicked", &ZORVidCtlClickArea::LeftClicked);
  io_builder.SetEvents("RightClicked", &ZORVidCtlClickArea::RightClicked);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlClickArea>, "ZORVidCtl");
}

// Each call asks the factory for a new event, so LeftClicked and RightClicked keep the result in a
// static and call this once each.
ZORSYPEvent* NewClickEvent(const char* i_name) {
  return ZORVidWidget::GetEventFactory()->NewEvent(i_name, 2, ZORVidMouseEventArgs::MetaObject(),
                                                   ZORVidCtlClickArea::MetaObject());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlClickArea, BuildZORVidCtlClickArea)

ZORSYPEvent* ZORVidCtlClickArea::LeftClicked() {
  static ZORSYPEvent* const event = NewClickEvent("LeftClicked");
  return event;
}

ZORSYPEvent* ZORVidCtlClickArea::RightClicked() {
  static ZORSYPEvent* const event = NewClickEvent("RightClicked");
  return event;
}

bool ZORVidCtlClickArea::_Click() { return _Fire(LeftClicked(), ZORVidMouseEventArgs::LeftButton); }

bool ZORVidCtlClickArea::_RightClick() { return _Fire(RightClicked(), ZORVidMouseEventArgs::RightButton); }

bool ZORVidCtlClickArea::_Fire(ZORSYPEvent* i_event, int i_button) {
  // An unreachable control swallows the click, and the false result tells the caller that no event
  // was sent.
  if (!ZORDialogUser::IsReachableByUser(*this)) return false;
  // The arguments are built here because handlers need the button as well as the event.
  Dispatch(ZORNew<ZORVidMouseEventArgs>(i_event, i_button));
  return true;
}

ZORString ZORVidCtlClickArea::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
