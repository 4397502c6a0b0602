#include "ZORSYPPropertiesChangedEventArgs.h"

#include "ZORISYPIntrospectable.h"
#include "ZORSYPNames.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORSYPPropertiesChangedEventArgs, ZORSYPEventArgs, "ZORNull")

ZORSYPPropertiesChangedEventArgs::ZORSYPPropertiesChangedEventArgs()
    : ZORSYPEventArgs(ZORISYPIntrospectable::PropertiesChanged()) {}

ZORSYPPropertiesChangedEventArgs::ZORSYPPropertiesChangedEventArgs(const ZORListValZORUnicodeString& i_names)
    : ZORSYPEventArgs(ZORISYPIntrospectable::PropertiesChanged()), _names(i_names) {}

bool ZORSYPPropertiesChangedEventArgs::IsPropertyModified(std::string_view i_name) const {
  for (const auto& name : _names)
    if (ZORSYPNames::Same(ZORView(name), i_name)) return true;
  return false;
}
