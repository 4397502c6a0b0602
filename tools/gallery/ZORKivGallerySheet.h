// ZORKivGallerySheet: the property sheet of the gallery's application, a
// plain control whose parts (labels and tweakers, made by code) the
// gallery lays out by its layout file "ZORKivGallerySheet.layout".
#pragma once

#include "ZORVidCtl.h"

class ZORKivGallerySheet : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivGallerySheet)
 public:
  ZORKivGallerySheet() = default;
  ZORKivGallerySheet(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}
};
