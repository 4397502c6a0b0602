// The user's locale, as far as number texts need it.
//
// ZORSysGetLocalDecimalChar gives the decimal character of the user's
// locale ("." or ","). The answer comes from the C library's current locale
// unless a test (or an application that knows better) replaces it through
// ZORSysLocaleSeam; number conversions of ZORUnicodeString follow the same
// answer, so that a text typed in the user's locale reads back as typed.
//
// Not supported: thousands separators, digits other than ASCII.
#pragma once

char ZORSysGetLocalDecimalChar();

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
