// The host's named list types.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORListVal.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

using ZORBoolean = unsigned char;  // the host's boolean, one byte: 0 for false

using ZORListValZORUnicodeString = ZORListVal<ZORUnicodeString>;      // a list of Unicode strings
using ZORListValZORBaseUnknown_var = ZORListVal<ZORBaseUnknown_var>;  // a list of object handles
using ZORListValZORBoolean = ZORListVal<ZORBoolean>;                  // a list of booleans
using ZORRawCollint = ZORListVal<int>;                                // a list of integers
