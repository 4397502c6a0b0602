/*
 * Arguments for the properties-changed event: both constructors bind that event, and they start
 * with either no names or the ones given.
 */
#include "ZORSYPPropertiesChangedEventArgs.h"

#include "ZORISYPIntrospectable.h"

ZOR_IMPLEMENT_CLASS(ZORSYPPropertiesChangedEventArgs, ZORSYPEventArgs, "ZORNull")

ZORSYPPropertiesChangedEventArgs::ZORSYPPropertiesChangedEventArgs()
    : ZORSYPEventArgs(ZORISYPIntrospectable::PropertiesChanged()) {}

ZORSYPPropertiesChangedEventArgs::ZORSYPPropertiesChangedEventArgs(const ZORListValZORUnicodeString& i_names)
    : ZORSYPEventArgs(ZORISYPIntrospectable::PropertiesChanged()), _names(i_names) {}
