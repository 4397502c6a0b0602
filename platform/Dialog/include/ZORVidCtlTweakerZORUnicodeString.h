// ZORVidCtlTweakerZORUnicodeString: the tweaker of a ZORUnicodeString.
//
// Its data is the string (property "TweakerData"; GetData gives it boxed,
// SetData takes a boxed string and refuses anything else). Its look comes
// from its style: a text field whose "Text" is bound two ways to
// "TweakerData" and whose "TextChanged" calls the handler
// "OnStringEdited", so that the user types into the field and the tweaker
// reports the edit (OnInternalValueChanged(1), then the edited properties).
#pragma once

#include "ZORVidCtlTweaker.h"

class ZORSYPEventArgs;

class ZORVidCtlTweakerZORUnicodeString : public ZORVidCtlTweaker {
  ZOR_DECLARE_CLASS(ZORVidCtlTweakerZORUnicodeString)
 public:
  ZORVidCtlTweakerZORUnicodeString() = default;
  // A tweaker of an empty string, named i_name under i_father (null: a
  // root).
  explicit ZORVidCtlTweakerZORUnicodeString(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtlTweaker(i_father, i_name) {}

  // "TweakerData", empty at first.
  ZORUnicodeString GetString() const { return _string; }
  // Stores and announces "TweakerData" when the text changes.
  void SetString(const ZORUnicodeString& i_string);

  ZORBaseUnknown_var GetData() override;
  long SetData(const ZORBaseUnknown_var& i_data) override;

  // The handler "OnStringEdited" that the field's "TextChanged" calls (the
  // text has reached "TweakerData" through its binding already): reports
  // the user's edit with OnInternalValueChanged(1), then
  // ZORSYPModifyEditedProperties.
  void OnStringEdited(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORUnicodeString _string;
};
