// The stand-in's own extra, not part of the host's contract: a system
// error (an errno value) carried in a result code, so that the stand-in's
// outputs can tell why a file could not be written and a tool can say it.
#pragma once

#include <cstdint>

#include "ZORResult.h"

// Failure bit, facility 0x7E0, the errno in the low 16 bits.
inline constexpr std::uint32_t ZOR_FACILITY_ERRNO = 0x7E0;
constexpr HRESULT ZORResultFromErrno(int i_errno) {
  return static_cast<HRESULT>(0x80000000u | (ZOR_FACILITY_ERRNO << 16) |
                              (static_cast<std::uint32_t>(i_errno) & 0xFFFFu));
}
// The errno that a result code carries; 0 for any other code.
constexpr int ZORErrnoOfResult(HRESULT i_hr) {
  const auto code = static_cast<std::uint32_t>(i_hr);
  return (code >> 16) == (0x8000u | ZOR_FACILITY_ERRNO) ? static_cast<int>(code & 0xFFFFu) : 0;
}
