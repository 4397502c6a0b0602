/*
 * Defines the provider interface's identifier, with ZORBaseUnknown as its base.
 */
#include "ZORISYPIntrospectableProvider.h"

ZOR_IMPLEMENT_INTERFACE(ZORISYPIntrospectableProvider, ZORBaseUnknown, "{9A4C2E71-5B3D-4F86-8C1E-2D7F0B6A9E43}")
