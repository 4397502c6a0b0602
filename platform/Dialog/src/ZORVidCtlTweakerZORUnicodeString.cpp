/*
 * A tweaker whose value is a single string, reachable as the property "TweakerData" or in boxed
 * form through GetData and SetData. Both ways of writing end in SetString, which stores and
 * announces the text. OnStringEdited handles edits by the user and raises the two events of the
 * base class.
 */
#include "ZORVidCtlTweakerZORUnicodeString.h"

#include "ZORSYPAnnounce.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPHandlerFactoryOf.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlTweakerZORUnicodeString, ZORVidCtlTweaker, "ZORNull")

namespace {
void BuildZORVidCtlTweakerZORUnicodeString(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("TweakerData", "ZORUnicodeString", false,
                                            &ZORVidCtlTweakerZORUnicodeString::GetString,
                                            &ZORVidCtlTweakerZORUnicodeString::SetString);
  // Registered by name, so that the handler can be looked up through the metaclass as well as
  // called directly.
  io_builder.SetEventHandlers("OnStringEdited", "ZORSYPEventArgs",
                              &ZORSYPHandlerFactoryOf<&ZORVidCtlTweakerZORUnicodeString::OnStringEdited>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlTweakerZORUnicodeString>, "ZORVidCtlTweaker");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlTweakerZORUnicodeString, BuildZORVidCtlTweakerZORUnicodeString)

void ZORVidCtlTweakerZORUnicodeString::SetString(const ZORUnicodeString& i_string) {
  ZORSYPSetAndAnnounce(this, _string, i_string, "TweakerData");
}

ZORBaseUnknown_var ZORVidCtlTweakerZORUnicodeString::GetData() { return ZORBoxingOfZORUnicodeString::Box(_string); }

long ZORVidCtlTweakerZORUnicodeString::SetData(const ZORBaseUnknown_var& i_data) {
  ZORUnicodeString text;
  // Unboxing goes into a local string, so data of the wrong kind returns E_FAIL and leaves the
  // present text alone.
  if (FAILED(ZORBoxingOfZORUnicodeString::Unbox(i_data, text))) return E_FAIL;
  SetString(text);
  return S_OK;
}

// The field's text already reached "TweakerData" through its binding.
void ZORVidCtlTweakerZORUnicodeString::OnStringEdited(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // The 1 marks the change as made by the user. InternalValueChanged goes out first, then
  // EditedPropertiesModified; SetData calls neither of these two methods.
  OnInternalValueChanged(1);
  ZORSYPModifyEditedProperties();
}

ZORString ZORVidCtlTweakerZORUnicodeString::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtlTweaker::GetResourceFilename(i_level - 1);
}
