// The stand-in's own, not the host's: the seam of the user's decimal
// character (ZORSysLocale.h).
//
// ZORSysGetLocalDecimalChar answers from the C library's locale unless a
// test (or a tool that knows better) replaces the answer here;
// ZORSysScopedDecimalChar does it for one scope, as a decimal-comma locale.
#pragma once

class ZORSysLocaleSeam {
 public:
  // Makes ZORSysGetLocalDecimalChar answer i_decimal until Reset.
  static void SetDecimalChar(char i_decimal);
  // Back to the C library's locale.
  static void Reset();
};

// Replaces the decimal character for one scope (tests).
class ZORSysScopedDecimalChar {
 public:
  explicit ZORSysScopedDecimalChar(char i_decimal) { ZORSysLocaleSeam::SetDecimalChar(i_decimal); }
  ~ZORSysScopedDecimalChar() { ZORSysLocaleSeam::Reset(); }
  ZORSysScopedDecimalChar(const ZORSysScopedDecimalChar&) = delete;
  ZORSysScopedDecimalChar& operator=(const ZORSysScopedDecimalChar&) = delete;
};
