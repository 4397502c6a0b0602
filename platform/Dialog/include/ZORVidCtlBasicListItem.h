// ZORVidCtlBasicListItem: one entry of a basic list: a text and an
// optional image (any object the host draws, held by the item).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORVidCtlBasicListItem : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORVidCtlBasicListItem)
 public:
  ZORVidCtlBasicListItem() = default;
  // An entry of text i_text and image i_image (null: none), which it holds.
  explicit ZORVidCtlBasicListItem(const ZORUnicodeString& i_text, ZORBaseUnknown* i_image = nullptr)
      : _text(i_text), _image(i_image) {}

  // The text and the image as given (the image null when there is none).
  const ZORUnicodeString& GetText() const { return _text; }
  ZORBaseUnknown* GetImage() const { return _image.get(); }

 private:
  ZORUnicodeString _text;
  ZORBaseUnknown_var _image;
};

using ZORVidCtlBasicListItem_var = ZORVar<ZORVidCtlBasicListItem>;
