// The notifications of the grid columns without a value filter.
#include "ZORKivCommonUIClosePopupNotif.h"
#include "ZORKivCommonUIHeaderRightClickNotification.h"

ZOR_IMPLEMENT_CLASS(ZORKivCommonUIClosePopupNotif, ZORNotification, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORKivCommonUIHeaderRightClickNotification, ZORNotification, "ZORNull")
