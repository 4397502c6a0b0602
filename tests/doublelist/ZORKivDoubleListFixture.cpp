/*
 * Gives the spy class from the fixture's header its one out-of-line definition.
 */
#include "ZORKivDoubleListFixture.h"

ZOR_IMPLEMENT_CLASS(ZORKivDoubleListSpy, ZORBaseUnknown, "ZORNull")
