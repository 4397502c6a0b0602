/*
 * Pairs ZOR_IMPLEMENT_CLASS with the header's ZOR_DECLARE_CLASS, naming ZORBaseUnknown as base.
 */
#include "ZORTweakerSpy.h"

ZOR_IMPLEMENT_CLASS(ZORTweakerSpy, ZORBaseUnknown, "ZORNull")
