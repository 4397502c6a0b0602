#include <gtest/gtest.h>

#include "ZORKivCsvReader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase {
  const char* name;
  std::string text;
  char separator;
  std::vector<std::string> header;
  Rows rows;
};
// Shown by its row name in test listings.
void PrintTo(const ReadCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, reads_the_table) {
  ZORKivCsvTable table;
  ZORKivCsvError error;
  ASSERT_TRUE(ZORKivReadCsv(GetParam().text, GetParam().separator, table, error)) << error.message;
  EXPECT_EQ(table.header, GetParam().header);
  EXPECT_EQ(table.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CsvReadTest,
    ::testing::Values(ReadCase{"plain", "a,b\n1,2\n3,4\n", ',', {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
                      ReadCase{"no_final_line_break", "a,b\n1,2", ',', {"a", "b"}, {{"1", "2"}}},
                      ReadCase{"cr_lf", "a,b\r\n1,2\r\n", ',', {"a", "b"}, {{"1", "2"}}},
                      ReadCase{"byte_order_mark_skipped", "\xEF\xBB\xBFname\nx\n", ',', {"name"}, {{"x"}}},
                      ReadCase{"quoted_separator_quote_and_line_breaks",
                               "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"l1\r\nl2\nl3\",z\n",
                               ',',
                               {"a", "b"},
                               {{"x, y", "say \"hi\""}, {"l1\nl2\nl3", "z"}}},
                      ReadCase{
                          "short_row_padded", "a,b,c\n1\n1,2\n", ',', {"a", "b", "c"}, {{"1", "", ""}, {"1", "2", ""}}},
                      ReadCase{"empty_fields_kept", "a,b\n,\n\"\",x\n", ',', {"a", "b"}, {{"", ""}, {"", "x"}}},
                      ReadCase{"blank_lines_skipped", "\na,b\n\n1,2\n\r\n", ',', {"a", "b"}, {{"1", "2"}}},
                      ReadCase{"header_only", "a,b\n", ',', {"a", "b"}, {}},
                      ReadCase{"tab_separated", "a\tb\n1,5\t\"q\tq\"\n", '\t', {"a", "b"}, {{"1,5", "q\tq"}}},
                      ReadCase{"carriage_return_alone_ends_a_line", "a\nx\ry\n", ',', {"a"}, {{"x"}, {"y"}}}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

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
    ::testing::Values(
        ErrorCase{"empty", "", 1, 1, "no header line"}, ErrorCase{"blank_only", "\n\r\n", 1, 1, "no header line"},
        ErrorCase{"quote_inside_field", "a,b\n1,x\"y\n", 2, 4, "quote inside an unquoted field"},
        ErrorCase{"text_after_closing_quote", "a,b\n\"x\"y,2\n", 2, 4, "unexpected text after a closing quote"},
        ErrorCase{"quote_left_open", "a,b\n1,\"open\nmore\n", 2, 3, "quoted field is not closed"},
        ErrorCase{"row_longer_than_header", "a,b\n1,2\n1,2,3\n", 3, 5, "row has 3 fields, the header 2"},
        ErrorCase{"columns_count_characters", "a,b\n\xC3\xA9\xC3\xA9,x\"\n", 2, 5, "quote inside an unquoted field"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
