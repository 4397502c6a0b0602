/*
 * Base for controls that edit one value. It supplies two events and the methods that raise them,
 * and leaves storing the value to derived classes. OnInternalValueChanged reports a change of the
 * value, and ZORSYPModifyEditedProperties reports that the edited properties were modified;
 * neither calls the other.
 */
#include "ZORVidCtlTweaker.h"

#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlTweaker, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlTweaker(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetEvents("InternalValueChanged", &ZORVidCtlTweaker::InternalValueChanged);
  io_builder.SetEvents("EditedPropertiesModified", &ZORVidCtlTweaker::EditedPropertiesModified);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlTweaker>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlTweaker, BuildZORVidCtlTweaker)

ZORSYPEvent* ZORVidCtlTweaker::InternalValueChanged() {
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent(
      "InternalValueChanged", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlTweaker::MetaObject());
  return event;
}

ZORSYPEvent* ZORVidCtlTweaker::EditedPropertiesModified() {
  static ZORSYPEvent* const event = GetEventFactory()->NewEvent(
      "EditedPropertiesModified", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlTweaker::MetaObject());
  return event;
}

// There is no value at this level, so reading gives null and SetData answers E_NOTIMPL until a
// derived class overrides them.
ZORBaseUnknown_var ZORVidCtlTweaker::GetData() { return nullptr; }

long ZORVidCtlTweaker::SetData(const ZORBaseUnknown_var&) { return E_NOTIMPL; }

void ZORVidCtlTweaker::ZORSYPModifyEditedProperties() { Dispatch(ZORNew<ZORSYPEventArgs>(EditedPropertiesModified())); }

void ZORVidCtlTweaker::OnInternalValueChanged(int i_byUser) {
  // Stored before the dispatch, so that handlers of InternalValueChanged can already tell whether
  // the user made this change.
  _lastChangeByUser = i_byUser;
  Dispatch(ZORNew<ZORSYPEventArgs>(InternalValueChanged()));
}

ZORString ZORVidCtlTweaker::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
