// Result codes of the host's object model: 32-bit, negative means failure.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// A system error (an errno value) carried in a result code, so that a
// caller can tell why a file could not be written: failure bit, facility
// 0x7E0 (used by nothing else), the errno in the low 16 bits.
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

constexpr bool SUCCEEDED(HRESULT i_hr) { return i_hr >= 0; }
constexpr bool FAILED(HRESULT i_hr) { return i_hr < 0; }
