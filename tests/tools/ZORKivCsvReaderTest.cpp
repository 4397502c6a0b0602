/*
 * Checks the CSV reader from both sides with two tables of cases: texts that must parse into a
 * given header and rows, and texts that must be refused with a given position and message. Every
 * case hands its text straight to ZORKivReadCsv, so no file is involved. The read cases choose a
 * dialect themselves, while the fault cases pass a plain comma in its place. A new rule of the
 * reader usually needs only one more row in the matching table.
 */
#include <gtest/gtest.h>

#include "ZORKivCsvReader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The header is kept apart from rows, and the expected rows have the header's width, since the
// reader evens out short and long ones.
struct ReadCase {
  const char* name;
  std::string text;
  ZORKivCsvDialect dialect;
  std::vector<std::string> header;
  Rows rows;
};
// Shown by its row name in test listings.
void PrintTo(const ReadCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, reads_the_table) {
  // The assertion stops the test when reading fails, so the reader's own message is shown instead
  // of a comparison with an unfilled table.
  ZORKivCsvTable table;
  ZORKivCsvError error;
  ASSERT_TRUE(ZORKivReadCsv(GetParam().text, GetParam().dialect, table, error)) << error.message;
  EXPECT_EQ(table.header, GetParam().header);
  EXPECT_EQ(table.rows, GetParam().rows);
}

// The two tab dialects differ in whether a quote has a meaning: under kPlainTsv the line "x, tab,
// " gives two fields that keep their quote characters.
const ZORKivCsvDialect kCsv{',', true}, kQuotedTsv{'\t', true}, kPlainTsv{'\t', false};

// In long_row_widens_the_table the record 1,2, has three fields, so the header gains an empty
// third name and the row 3,4 an empty third field. Inside quotes a CR LF comes back as a single
// LF, as l1 and l2 show. A hex escape runs on over hex digits: the mark before "name" ends at the
// n, but a header starting with a to f would be drawn into it.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvReadTest,
    ::testing::Values(
        ReadCase{"plain", "a,b\n1,2\n3,4\n", kCsv, {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        ReadCase{"no_final_line_break", "a,b\n1,2", kCsv, {"a", "b"}, {{"1", "2"}}},
        ReadCase{"cr_lf", "a,b\r\n1,2\r\n", kCsv, {"a", "b"}, {{"1", "2"}}},
        ReadCase{"byte_order_mark_skipped", "\xEF\xBB\xBFname\nx\n", kCsv, {"name"}, {{"x"}}},
        // Only the first mark is a mark.
        ReadCase{"second_mark_is_text", "\xEF\xBB\xBF\xEF\xBB\xBFname\nx\n", kCsv, {"\xEF\xBB\xBFname"}, {{"x"}}},
        ReadCase{"quoted_separator_quote_and_line_breaks",
                 "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"l1\r\nl2\nl3\",z\n",
                 kCsv,
                 {"a", "b"},
                 {{"x, y", "say \"hi\""}, {"l1\nl2\nl3", "z"}}},
        ReadCase{"short_row_padded", "a,b,c\n1\n1,2\n", kCsv, {"a", "b", "c"}, {{"1", "", ""}, {"1", "2", ""}}},
        ReadCase{
            "long_row_widens_the_table", "a,b\n1,2,\n3,4\n", kCsv, {"a", "b", ""}, {{"1", "2", ""}, {"3", "4", ""}}},
        ReadCase{"empty_fields_kept", "a,b\n,\n\"\",x\n", kCsv, {"a", "b"}, {{"", ""}, {"", "x"}}},
        ReadCase{"blank_lines_skipped", "\na,b\n\n1,2\n\r\n", kCsv, {"a", "b"}, {{"1", "2"}}},
        ReadCase{"header_only", "a,b\n", kCsv, {"a", "b"}, {}},
        // As spreadsheet programs read them: a quote inside a field is a
        // character, text after a closing quote belongs to the field.
        ReadCase{"quote_inside_a_field_is_text", "a,b\n1,x\"y\n", kCsv, {"a", "b"}, {{"1", "x\"y"}}},
        ReadCase{"text_after_a_closing_quote_joins", "a,b\n\"x\"y,2\n", kCsv, {"a", "b"}, {{"xy", "2"}}},
        ReadCase{"semicolon_separated", "a;b\n2,5;\"x;y\"\n", {';', true}, {"a", "b"}, {{"2,5", "x;y"}}},
        ReadCase{"tab_separated_quoted", "a\tb\n1,5\t\"q\tq\"\n", kQuotedTsv, {"a", "b"}, {{"1,5", "q\tq"}}},
        ReadCase{"tab_separated_without_quoting",
                 "a\tb\n5\" screen\t\"Big\" Tom\n\"x\t\"\n",
                 kPlainTsv,
                 {"a", "b"},
                 {{"5\" screen", "\"Big\" Tom"}, {"\"x", "\""}}},
        ReadCase{"carriage_return_alone_ends_a_line", "a\nx\ry\n", kCsv, {"a"}, {{"x"}, {"y"}}}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// Line and column both count from 1, and message is compared whole, not as a part.
struct ErrorCase {
  const char* name;
  std::string text;
  int line;
  int column;
  std::string message;
};
// Shown by its row name in test listings.
void PrintTo(const ErrorCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CsvErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvErrorTest, names_the_line_and_column_of_the_fault) {
  ZORKivCsvTable table;
  ZORKivCsvError error;
  ASSERT_FALSE(ZORKivReadCsv(GetParam().text, ',', table, error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_EQ(error.column, GetParam().column);
  EXPECT_EQ(error.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CsvErrorTest,
    ::testing::Values(ErrorCase{"empty", "", 1, 1, "no header line"},
                      ErrorCase{"blank_only", "\n\r\n", 1, 1, "no header line"},
                      ErrorCase{"quote_left_open", "a,b\n1,\"open\nmore\n", 2, 3, "quoted field is not closed"},
                      ErrorCase{"columns_count_characters", "a,b\n\xC3\xA9\xC3\xA9,x\xFF\n", 2, 5,
                                "not UTF-8 text (byte 0xFF)"},
                      ErrorCase{"nul_byte", std::string("a,b\n1,\0\n", 8), 2, 3,
                                "NUL byte: not UTF-8 text (UTF-16 or UTF-32 without a byte-order mark?)"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
