// The host's named list types.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORListVal.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

using ZORBoolean = unsigned char;

using ZORListValZORUnicodeString = ZORListVal<ZORUnicodeString>;
using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;
using ZORListValZORBoolean = ZORListVal<ZORBoolean>;
using ZORRawCollint = ZORListVal<int>;
