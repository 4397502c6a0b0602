// A library source in miniature for the host-contract check. It builds
// against the contract alone, unless it is told to reach for one of the
// stand-in's headers or extras, which the check must then refuse.
#include "ZORCheck.h"
#include "ZORUnicodeString.h"

#if defined(ZOR_PROBE_INCLUDES_A_STANDIN_HEADER)
#include "ZORCheckLog.h"
#endif

int ZORHostContractProbe(const ZORUnicodeString& i_text) {
  ZOR_CHECK_TRUE(!i_text.IsEmpty());
#if defined(ZOR_PROBE_CALLS_AN_EXTRA)
  return static_cast<int>(i_text.View().size());
#else
  return i_text.GetLengthInByte();
#endif
}
