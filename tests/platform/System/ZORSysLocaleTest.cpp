/*
 * Reads numbers from text under a chosen decimal character and checks that only that character is
 * accepted. The table test sets the character through a scoped object, so it holds for one case at
 * a time, while the last test uses the seam directly and resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORSysLocale.h"
#include "ZORSysLocaleSeam.h"
#include "ZORUnicodeString.h"

namespace {

struct DecimalCase {
  const char* name;
  char decimal;
  const char* text;
  int converted;
  double expected;
};
void PrintTo(const DecimalCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORSysLocaleDecimals : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ZORSysLocaleDecimals, numbers_read_with_the_locale_decimal_character) {
  const DecimalCase& c = GetParam();
  ZORSysScopedDecimalChar decimal(c.decimal);
  EXPECT_EQ(ZORSysGetLocalDecimalChar(), c.decimal);
  // A start value that no row expects, so a refused text such as "1,5" in a point locale can be
  // seen to leave the variable untouched.
  double value = -7.0;
  EXPECT_EQ(ZORUnicodeString(c.text).ConvertToNum(&value, "%le"), c.converted);
  EXPECT_DOUBLE_EQ(value, c.converted ? c.expected : -7.0);
}

INSTANTIATE_TEST_SUITE_P(Table, ZORSysLocaleDecimals,
                         ::testing::Values(DecimalCase{"point_in_a_point_locale", '.', "1.5", 1, 1.5},
                                           DecimalCase{"comma_in_a_point_locale_is_refused", '.', "1,5", 0, 0},
                                           DecimalCase{"comma_in_a_comma_locale", ',', "1,5", 1, 1.5},
                                           DecimalCase{"point_in_a_comma_locale_is_refused", ',', "1.5", 0, 0},
                                           DecimalCase{"integer_in_a_comma_locale", ',', "-3", 1, -3.0},
                                           DecimalCase{"exponent_in_a_comma_locale", ',', "2,5e2", 1, 250.0}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The comma is set first so that Reset has something to undo; without it the check would pass even
// if Reset did nothing.
TEST(ZORSysLocale, reset_gives_the_c_library_answer_back) {
  ZORSysLocaleSeam::SetDecimalChar(',');
  ZORSysLocaleSeam::Reset();
  EXPECT_EQ(ZORSysGetLocalDecimalChar(), '.');  // tests run in the C locale
}

}  // namespace
