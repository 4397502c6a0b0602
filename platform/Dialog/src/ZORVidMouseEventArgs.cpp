/*
 * Gives the mouse event arguments class metadata, derived from ZORSYPEventArgs.
 */
#include "ZORVidMouseEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMouseEventArgs, ZORSYPEventArgs, "ZORNull")
