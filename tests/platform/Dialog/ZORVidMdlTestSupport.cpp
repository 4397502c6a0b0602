/*
 * Holds the class implementation that goes with the declaration of ModelSpy.
 */
#include "ZORVidMdlTestSupport.h"

namespace ZORVidMdlTestSupport {
ZOR_IMPLEMENT_CLASS(ModelSpy, ZORBaseUnknown, "ZORNull")
}
