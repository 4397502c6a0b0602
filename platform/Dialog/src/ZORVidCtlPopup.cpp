/*
 * A popup that holds one content widget and can hide itself when the user clicks elsewhere. Its
 * flags, look and dimension are announced properties. _ClickOutside hides a visible popup whose
 * auto-hide flag is set and then dispatches AutoHide.
 */
#include "ZORVidCtlPopup.h"

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlPopup, ZORVidCtl, "ZORNull")

namespace {
using Popup = ZORVidCtlPopup;

void BuildZORVidCtlPopup(ZORSYPMetaClassBuilder& io_builder) {
  // The flags are registered as "bool" but travel through int getters and setters.
  io_builder.SetProperties_int("AutoHideFlag", "bool", false, &Popup::GetAutoHideFlag, &Popup::SetAutoHideFlag);
  io_builder.SetProperties_int("CompactFlag", "bool", false, &Popup::GetCompactFlag, &Popup::SetCompactFlag);
  io_builder.SetProperties("Look", "ZORString", false, &Popup::GetLook, &Popup::SetLook);
  io_builder.SetProperties("Dimension", "ZORMathPoint2Df", false, &Popup::GetDimension, &Popup::SetDimension);
  io_builder.SetEvents("AutoHide", &Popup::AutoHide);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Popup>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlPopup, BuildZORVidCtlPopup)

ZORSYPEvent* ZORVidCtlPopup::AutoHide() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("AutoHide", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlPopup::MetaObject());
  return event;
}

void ZORVidCtlPopup::SetAutoHideFlag(int i_flag) { ZORSYPSetAndAnnounce(this, _autoHide, i_flag, "AutoHideFlag"); }

void ZORVidCtlPopup::SetCompactFlag(int i_flag) { ZORSYPSetAndAnnounce(this, _compact, i_flag, "CompactFlag"); }

void ZORVidCtlPopup::SetLook(const ZORString& i_look) { ZORSYPSetAndAnnounce(this, _look, i_look, "Look"); }

void ZORVidCtlPopup::SetDimension(const ZORMathPoint2Df& i_dimension) {
  ZORSYPSetAndAnnounce(this, _dimension, i_dimension, "Dimension");
}

void ZORVidCtlPopup::SetPresenterContent(ZORVidWidget* i_content) {
  // Lock yields null if the former content no longer exists, so the steps below work on a held
  // reference or on nothing.
  ZORVidWidget_var previous = _content.Lock();
  if (previous.get() == i_content) return;
  // Content that has meanwhile moved to another father is left there; only a widget still under
  // this popup is released.
  if (previous && previous->GetFather() == this) previous->SetFather(nullptr);
  _content = i_content;
  if (i_content) i_content->SetFather(this);
}

bool ZORVidCtlPopup::_ClickOutside() {
  if (!GetVisibleFlag() || !_autoHide) return false;
  // A handler may drop the last outside reference to the popup while the steps below still use it.
  ZORVar<ZORVidCtlPopup> keepAlive(this);
  // Hidden before the event goes out, so AutoHide handlers find the popup closed. A second click
  // outside then returns false.
  SetVisibleFlag(0);
  Dispatch(ZORNew<ZORSYPEventArgs>(AutoHide()));
  return true;
}

ZORString ZORVidCtlPopup::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
