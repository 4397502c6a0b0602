// Private to the stand-in: the check log hands each entry it records to
// the check sink (ZORCheckSink.h).
#pragma once

#include "ZORCheckLog.h"

void ZORCallCheckSink(const ZORCheckEntry& i_entry);
