// Result codes of the host's object model: 32-bit, negative means failure.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;  // a result code: negative for a failure
using ULONG = std::uint32_t;   // a reference count

inline constexpr HRESULT S_OK = 0;                                       // success
inline constexpr HRESULT S_FALSE = 1;                                    // success, answering "no" (or nothing to do)
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);  // not implemented
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);  // the object lacks the interface
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);         // the operation failed
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);  // memory ran out
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);   // an argument is invalid

constexpr bool SUCCEEDED(HRESULT i_hr) { return i_hr >= 0; }  // true for a success code
constexpr bool FAILED(HRESULT i_hr) { return i_hr < 0; }      // true for a failure code
// The same tests of a result that a signature gives as a long.
// The host's SUCCEEDED and FAILED are macros that cast their argument to
// HRESULT, so the long is tested as the 32-bit code it holds.
constexpr bool SUCCEEDED(long i_hr) { return SUCCEEDED(static_cast<HRESULT>(i_hr)); }
constexpr bool FAILED(long i_hr) { return FAILED(static_cast<HRESULT>(i_hr)); }
