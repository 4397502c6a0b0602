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

constexpr bool SUCCEEDED(HRESULT i_hr) { return i_hr >= 0; }
constexpr bool FAILED(HRESULT i_hr) { return i_hr < 0; }
// The host's SUCCEEDED and FAILED are macros that cast their argument to
// HRESULT: a result that a signature gives as a long is tested as the
// 32-bit code it holds.
constexpr bool SUCCEEDED(long i_hr) { return SUCCEEDED(static_cast<HRESULT>(i_hr)); }
constexpr bool FAILED(long i_hr) { return FAILED(static_cast<HRESULT>(i_hr)); }
