// The stand-in's own, not the host's: the host's strings seen as the bytes
// that the stand-in keeps in them (UTF-8 for ZORUnicodeString), and strings
// made from such bytes, without a copy at each boundary.
//
// The host's strings give their bytes through ConvertToChar (CastToCharPtr)
// and GetLengthInByte, and are made from a C string; what a library needs
// beyond that it carries itself. The stand-in and its tests use these:
//   ZORView(text)            the bytes, as a view valid while text lives;
//   ZORUtf8(text), ZORStr(name)  the same as the std::string held;
//   ZORFromUtf8(bytes)       a ZORUnicodeString of those bytes (NULs kept);
//   ZORAssignUtf8, ZORAppendUtf8, ZORReserve  edits that reuse the storage
//                            the string holds (no allocation once it is
//                            large enough);
//   ZORFromNum(n)            n in decimal (BuildFromNum with "%d").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "ZORString.h"
#include "ZORUnicodeString.h"

// The one class that reaches inside the strings; use the functions below.
class ZORStringViews {
 public:
  static const std::string& Bytes(const ZORUnicodeString& i_text) { return i_text._text; }
  static std::string& Bytes(ZORUnicodeString& io_text) { return io_text._text; }
  static const std::string& Bytes(const ZORString& i_text) { return i_text._text; }
  static ZORUnicodeString Make(std::string i_utf8) {
    return ZORUnicodeString(ZORUnicodeString::Utf8Bytes{}, std::move(i_utf8));
  }
};

inline std::string_view ZORView(const ZORUnicodeString& i_text) { return ZORStringViews::Bytes(i_text); }
inline std::string_view ZORView(const ZORString& i_text) { return ZORStringViews::Bytes(i_text); }
inline const std::string& ZORUtf8(const ZORUnicodeString& i_text) { return ZORStringViews::Bytes(i_text); }
inline const std::string& ZORStr(const ZORString& i_text) { return ZORStringViews::Bytes(i_text); }

inline ZORUnicodeString ZORFromUtf8(const char* i_utf8) { return ZORUnicodeString(i_utf8); }
inline ZORUnicodeString ZORFromUtf8(std::string_view i_utf8) { return ZORStringViews::Make(std::string(i_utf8)); }
inline ZORUnicodeString ZORFromUtf8(std::string&& i_utf8) { return ZORStringViews::Make(std::move(i_utf8)); }

inline ZORUnicodeString& ZORAssignUtf8(ZORUnicodeString& io_text, std::string_view i_utf8) {
  ZORStringViews::Bytes(io_text).assign(i_utf8);
  return io_text;
}
inline ZORUnicodeString& ZORAppendUtf8(ZORUnicodeString& io_text, std::string_view i_utf8) {
  ZORStringViews::Bytes(io_text).append(i_utf8);
  return io_text;
}
inline void ZORReserve(ZORUnicodeString& io_text, std::size_t i_bytes) {
  ZORStringViews::Bytes(io_text).reserve(i_bytes);
}

inline ZORUnicodeString ZORFromNum(int i_value) {
  ZORUnicodeString text;
  text.BuildFromNum(i_value);
  return text;
}
