// The user's locale, as far as number texts need it.
//
// ZORSysGetLocalDecimalChar gives the decimal character of the user's
// locale ("." or ","), from the C library's current locale; number
// conversions of ZORUnicodeString follow the same answer, so that a text
// typed in the user's locale reads back as typed. (The stand-in lets a test
// choose the answer: ZORSysLocaleSeam.h.)
//
// Not supported: thousands separators, digits other than ASCII.
#pragma once

// The decimal character of the user's locale; '.' when the C library's
// locale names none.
char ZORSysGetLocalDecimalChar();
