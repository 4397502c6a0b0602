/*
 * Pins down how ZORUnicodeString counts, cuts, searches, replaces, compares and converts text that
 * is held as UTF-8 bytes. Positions and lengths are in characters, with the byte length available
 * separately, so the samples mix one-, two- and three-byte characters. Number conversion is
 * checked through its return value and through the output variable, which has to keep its old
 * content when a text is refused. The last test covers the free functions that assign and append
 * raw UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "ZORString.h"
#include "ZORStringViews.h"
#include "ZORUnicodeString.h"

namespace {

TEST(ZORUnicodeString, lengths_and_positions_count_characters) {
  const ZORUnicodeString text("Kabel Ø12 – grün");
  EXPECT_EQ(text.GetLengthInChar(), 16);
  // Ø and ü take two bytes each and the dash takes three, so 16 characters make 16 + 1 + 1 + 2 =
  // 20 bytes.
  EXPECT_EQ(text.GetLengthInByte(), 20);
  EXPECT_EQ(text.SearchSubString("12"), 7);
  EXPECT_EQ(text.SearchSubString("grün"), 12);
  // The second argument is the character position where the search starts: the match begins at 12,
  // so starting at 13 misses it.
  EXPECT_EQ(text.SearchSubString("grün", 13), -1);
  EXPECT_EQ(text.SubString(6, 3), ZORUnicodeString("Ø12"));
  // A length beyond the end is cut to what is there, and a start beyond the end, as in the next
  // check, gives an empty string.
  EXPECT_EQ(text.SubString(12, 100), ZORUnicodeString("grün"));
  EXPECT_EQ(text.SubString(40, 2), ZORUnicodeString());
}

TEST(ZORUnicodeString, invalid_bytes_count_as_one_character_each) {
  // The literal is split because a hex escape takes as many hex digits as follow: written
  // together, \xC3b would be one escape. The bytes are a, a lead byte without its continuation, b,
  // and a byte that UTF-8 does not use, hence 4 characters.
  const ZORUnicodeString text(std::string("a\xC3") + "b\xFF");
  EXPECT_EQ(text.GetLengthInChar(), 4);
}

TEST(ZORUnicodeString, resize_cuts_or_pads_by_characters) {
  ZORUnicodeString text("äöü");
  // Two characters are four bytes here; a cut after two bytes would leave only the first letter.
  text.Resize(2);
  EXPECT_EQ(text, ZORUnicodeString("äö"));
  text.Resize(4, '.');
  EXPECT_EQ(text, ZORUnicodeString("äö.."));
}

TEST(ZORUnicodeString, replace_first_or_all) {
  ZORUnicodeString text("a-0$XLS$0-b-0$XLS$0-c");
  EXPECT_EQ(text.CountSubString("-0$XLS$0-"), 2);
  // The copy is changed first, so the count of 2 from ReplaceAll below also shows that the
  // original kept both separators.
  ZORUnicodeString once = text;
  EXPECT_TRUE(once.ReplaceSubString("-0$XLS$0-", "\n"));
  EXPECT_EQ(once, ZORUnicodeString("a\nb-0$XLS$0-c"));
  EXPECT_EQ(text.ReplaceAll("-0$XLS$0-", ", "), 2);
  EXPECT_EQ(text, ZORUnicodeString("a, b, c"));
  // An empty pattern counts as no match and returns 0.
  EXPECT_EQ(text.ReplaceAll("", "x"), 0);
}

TEST(ZORUnicodeString, comparison_and_case) {
  EXPECT_LT(ZORUnicodeString("abc").Compare("abd"), 0);
  EXPECT_EQ(ZORUnicodeString("abc").Compare("abc"), 0);
  EXPECT_TRUE(ZORUnicodeString("Row12").IsEqualIgnoringCase("rOW12"));
  EXPECT_TRUE(ZORUnicodeString("Row12").ContainsIgnoringCase("OW1"));
  EXPECT_EQ(ZORUnicodeString("  x y ").Strip(), ZORUnicodeString("x y"));
}

TEST(ZORUnicodeString, numbers_are_built_with_printf_formats) {
  ZORUnicodeString text;
  text.BuildFromNum(7);
  EXPECT_EQ(text, ZORUnicodeString("7"));
  text.BuildFromNum(0.5);
  EXPECT_EQ(text, ZORUnicodeString("0.5"));
  // The default format keeps six significant digits and drops trailing zeros, which is why 0.5
  // above does not become 0.500000.
  text.BuildFromNum(0.1234567);
  EXPECT_EQ(text, ZORUnicodeString("0.123457"));
  text.BuildFromNum(42, "%05d");
  EXPECT_EQ(text, ZORUnicodeString("00042"));
}

// One text with the expected return value of ConvertToNum; value counts only where accepted is 1.
struct ConversionCase {
  const char* name;
  const char* text;
  int accepted;
  double value;
};
void PrintTo(const ConversionCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORUnicodeStringConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ZORUnicodeStringConversion, converts_only_a_whole_number) {
  const ConversionCase& c = GetParam();
  // -99 is a marker that no row expects as a result, so a refused text that still wrote to the
  // output would show.
  double value = -99.0;
  EXPECT_EQ(ZORUnicodeString(c.text).ConvertToNum(&value, "%le"), c.accepted);
  EXPECT_DOUBLE_EQ(value, c.accepted ? c.value : -99.0);
}

INSTANTIATE_TEST_SUITE_P(Texts, ZORUnicodeStringConversion,
                         ::testing::Values(ConversionCase{"integer", "12", 1, 12.0},
                                           ConversionCase{"decimal", "0.25", 1, 0.25},
                                           ConversionCase{"negative_exponent", "-1.5e-3", 1, -0.0015},
                                           ConversionCase{"spaces_around", " 3 ", 1, 3.0},
                                           ConversionCase{"trailing_letters", "1abc", 0, 0.0},
                                           ConversionCase{"decimal_comma", "1,5", 0, 0.0},
                                           ConversionCase{"empty", "", 0, 0.0},
                                           ConversionCase{"letters", "abc", 0, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ZORUnicodeString, int_conversion_rejects_a_fraction) {
  int value = 3;
  EXPECT_EQ(ZORUnicodeString("4").ConvertToNum(&value), 1);
  EXPECT_EQ(value, 4);
  // The 4 stored by the accepted call has to survive: a conversion that stopped at the point would
  // also give 4, so it is the return value 0 that tells them apart.
  EXPECT_EQ(ZORUnicodeString("4.5").ConvertToNum(&value), 0);
  EXPECT_EQ(value, 4);
}

TEST(ZORUnicodeString, int_conversion_rejects_a_number_out_of_range) {
  int value = 3;
  EXPECT_EQ(ZORUnicodeString("99999999999").ConvertToNum(&value), 0);
  EXPECT_EQ(ZORUnicodeString("-2147483649").ConvertToNum(&value), 0);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(ZORUnicodeString("-2147483648").ConvertToNum(&value), 1);
  // Written as a difference because 2147483648 does not fit an int, so the literal with a minus
  // sign would have a wider type.
  EXPECT_EQ(value, -2147483647 - 1);
  double decimal = 1.0;
  EXPECT_EQ(ZORUnicodeString("1e999").ConvertToNum(&decimal), 0);
  EXPECT_EQ(decimal, 1.0);
}

TEST(ZORString, converts_to_and_from_unicode) {
  const ZORString name("ZORKivGridViewColumnHeader");
  const ZORUnicodeString text(name);
  EXPECT_EQ(text.ToString(), name);
  EXPECT_TRUE(name == "ZORKivGridViewColumnHeader");
}

}  // namespace

TEST(ZORUnicodeString, assign_and_append_utf8_bytes) {
  ZORUnicodeString text("long enough to need its own storage");
  ZORAssignUtf8(text, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(ZORUtf8(text), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(text.GetLengthInChar(), 3);
  // ZORAppendUtf8 returns something that can be appended to again, and appending an empty text
  // changes nothing.
  ZORAppendUtf8(ZORAppendUtf8(text, " \xE2\x82\xAC"), "");
  EXPECT_EQ(ZORUtf8(text), "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  // A default string_view has a null data pointer and length 0; assigning it has to empty the
  // text.
  ZORAssignUtf8(text, std::string_view());
  EXPECT_TRUE(text.IsEmpty());
}
