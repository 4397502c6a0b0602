/*
 * Answers the decimal character of the current C locale, as the first byte of its decimal point
 * text, or '.' when there is none. A character set through ZORSysLocaleSeam takes precedence until
 * Reset.
 */
#include "ZORSysLocale.h"

#include <clocale>

#include "ZORSysLocaleSeam.h"

namespace {
// 0 while the C library's locale answers.
char& DecimalOverride() {
  static char decimal = 0;
  return decimal;
}
}  // namespace

char ZORSysGetLocalDecimalChar() {
  if (const char decimal = DecimalOverride()) return decimal;
  const std::lconv* conventions = std::localeconv();
  if (!conventions || !conventions->decimal_point || !conventions->decimal_point[0]) return '.';
  return conventions->decimal_point[0];
}

void ZORSysLocaleSeam::SetDecimalChar(char i_decimal) { DecimalOverride() = i_decimal; }

void ZORSysLocaleSeam::Reset() { DecimalOverride() = 0; }
