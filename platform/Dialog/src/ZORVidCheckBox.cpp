/*
 * Implements a check box whose title, check state and mixed state are published as writable
 * properties along with a Clicked event. The setters store and announce through one helper, and a
 * user click goes through the same setters before the event is fired, so bindings follow both ways
 * of changing the state.
 */
#include "ZORVidCheckBox.h"

#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCheckBox, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCheckBox(ZORSYPMetaClassBuilder& io_builder) {
  // The names given here must equal those the setters announce, since bindings match on them.
  io_builder.SetProperties_ZORUnicodeString("Title", "ZORUnicodeString", false, &ZORVidCheckBox::GetTitle,
                                            &ZORVidCheckBox::SetTitle);
  io_builder.SetProperties_int("CheckState", "int", false, &ZORVidCheckBox::GetCheckState,
                               &ZORVidCheckBox::SetCheckState);
  io_builder.SetProperties_int("MixedState", "int", false, &ZORVidCheckBox::GetMixedState,
                               &ZORVidCheckBox::SetMixedState);
  io_builder.SetEvents("Clicked", &ZORVidCheckBox::Clicked);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCheckBox>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCheckBox, BuildZORVidCheckBox)

ZORSYPEvent* ZORVidCheckBox::Clicked() {
  // Created on the first call and the same object from then on; handlers are attached to this one
  // pointer.
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("Clicked", 2, ZORSYPEventArgs::MetaObject(), ZORVidCheckBox::MetaObject());
  return event;
}

void ZORVidCheckBox::SetTitle(const ZORUnicodeString& i_title) { ZORSYPSetAndAnnounce(this, _title, i_title, "Title"); }

void ZORVidCheckBox::SetCheckState(int i_state) { ZORSYPSetAndAnnounce(this, _checkState, i_state, "CheckState"); }

void ZORVidCheckBox::SetMixedState(int i_state) { ZORSYPSetAndAnnounce(this, _mixedState, i_state, "MixedState"); }

bool ZORVidCheckBox::_Click() {
  if (!ZORDialogUser::IsReachableByUser(*this)) return false;
  // Worked out before the mixed state is cleared below, which would lose it. Mixed gives 1
  // whatever the check state, unchecked gives 1, checked gives 0.
  const int next = (_mixedState || !_checkState) ? 1 : 0;
  SetMixedState(0);
  SetCheckState(next);
  // Fired last, so handlers already read the new state.
  return ZORDialogUser::FireUserEvent(*this, Clicked());
}

ZORString ZORVidCheckBox::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}
