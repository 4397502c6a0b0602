// ZORKivTweakerZORUnicodeString: the string tweaker with a colour, so that
// a style can show the edited text in a colour the caller chooses.
//
// Editing the string is the base class's (ZORVidCtlTweakerZORUnicodeString);
// this class adds the property "Color" (ZORVidColor) and takes its look
// from the style "ZORKivTweakerZORUnicodeString" of
// "ZORKivCommonUITweakers.sypstyle". SetColor stores and announces every
// time, without comparing; GetColor gives the red, green and blue bytes
// only for an explicit colour (both palette integers 0).
#pragma once

#include "ZORVidColor.h"
#include "ZORVidCtlTweakerZORUnicodeString.h"

class ZORKivTweakerZORUnicodeString : public ZORVidCtlTweakerZORUnicodeString {
  ZOR_DECLARE_CLASS(ZORKivTweakerZORUnicodeString)
 public:
  ZORKivTweakerZORUnicodeString();
  ~ZORKivTweakerZORUnicodeString() override = default;

  // Property "Color", as described above: the setter stores and announces the
  // colour on every call; the getter gives a copy.
  ZORVidColor GetColor() const;
  void SetColor(ZORVidColor& i_color);

  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORVidColor _color;
};
