// ZORIXMLPPOutput: an output of the host's XML writer, made by the
// factory's CreateOutput on a file and handed to its CreateWriter. Its
// callers only pass it on: how the bytes reach the file is the writer's
// and the output's business.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORIXMLPPOutput : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIXMLPPOutput)
};
ZOR_DECLARE_IID(ZORIXMLPPOutput);
using ZORIXMLPPOutput_var = ZORVar<ZORIXMLPPOutput>;
