// How the report tool tells a file's separator and quoting from its name
// and first lines.
#include <gtest/gtest.h>

#include "ZORKivCsvDialect.h"

namespace {

// One sample, the hints that go with it and the dialect expected back. The member whole comes last
// and has a default, so a row leaves it out unless its sample is partial, as in
// cut_last_record_left_out.
struct DialectCase {
  const char* name;
  std::string sample;
  ZORKivDialectHints hints;
  char separator;
  bool quoting;
  bool whole = true;  // the sample is the whole text
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DialectCase; without it a case would be listed as raw bytes.
void PrintTo(const DialectCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CsvDialectTest : public ::testing::TestWithParam<DialectCase> {};

TEST_P(CsvDialectTest, finds_the_separator_and_the_quoting) {
  const ZORKivCsvDialect dialect = ZORKivFindCsvDialect(GetParam().sample, GetParam().whole, GetParam().hints);
  EXPECT_EQ(dialect.separator, GetParam().separator);
  EXPECT_EQ(dialect.quoting, GetParam().quoting);
}

// An empty first hint leaves the separator to be found. The last flag sets kUtf16Txt apart from
// kTxtName: text without tabs is taken as tab-separated under the first but sniffed under the
// second.
const ZORKivDialectHints kAnyName{}, kTsvName{std::nullopt, ZORKivInputNaming::Tsv, false},
    kTxtName{std::nullopt, ZORKivInputNaming::Txt, false}, kUtf16Txt{std::nullopt, ZORKivInputNaming::Txt, true};

// In equal_agreement_goes_to_the_wider_header, semicolons split header and record into 3 fields
// each and commas into 2 each; both agree, so the 3-field header wins. Comma and semicolon rows
// expect quoting even when the sample has no quote. Tab rows expect it only where a quote opens a
// field and its closing quote ends that field. The lambda turns each name into part of a test
// name, so names must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Samples, CsvDialectTest,
    ::testing::Values(
        DialectCase{"comma", "a,b,c\n1,2,3\n", kAnyName, ',', true},
        // European spreadsheet settings: decimal commas inside semicolon-separated fields.
        DialectCase{"semicolon_with_decimal_commas", "Cable;Section;Length\nW1;2,5;12,4\nW2;1,5;8\n", kAnyName, ';',
                    true},
        DialectCase{"tab_without_quotes", "a\tb\n5\" screen\t2\n", kAnyName, '\t', false},
        DialectCase{"tab_with_a_quoted_field", "a\tb\n\"x\ny\"\t2\n", kAnyName, '\t', true},
        DialectCase{"tab_with_a_quote_that_opens_no_field", "a\tb\n\"Big\" Tom\t2\n", kAnyName, '\t', false},
        // Commas in quoted text are no separators.
        DialectCase{"quoted_commas_in_semicolon_text", "a;b\n\"x,y,z\";2\n\"u,v\";3\n", kAnyName, ';', true},
        // The separator that agrees with the header in most records wins.
        DialectCase{"most_records_agree", "a,b\n1,2\n3,4\n5;6;7,8\n", kAnyName, ',', true},
        DialectCase{"a_wider_record_still_agrees_mostly", "a;b\n1;2;\n3;4\n5;6\n", kAnyName, ';', true},
        DialectCase{"equal_agreement_goes_to_the_wider_header", "a;b;c,d\n1;2;3,4\n", kAnyName, ';', true},
        DialectCase{"one_column_is_comma", "Name\nW1\nW2\n", kAnyName, ',', true},
        DialectCase{"empty_is_comma", "", kAnyName, ',', true},
        // A record cut by the end of a partial sample is not counted.
        DialectCase{"cut_last_record_left_out", "a;b\n1;2\n3", kAnyName, ';', true, false},
        DialectCase{"tsv_name_means_tab", "a,b\n1,2\n", kTsvName, '\t', false},
        DialectCase{"txt_with_tabs_is_tab", "a\tb,c\n1\t2,3\n", kTxtName, '\t', false},
        DialectCase{"txt_without_tabs_is_sniffed", "a;b\n1;2\n", kTxtName, ';', true},
        DialectCase{"utf16_txt_is_tab", "a,b\n1,2\n", kUtf16Txt, '\t', false},
        DialectCase{"given_separator_wins", "a,b\n1,2\n", {';', ZORKivInputNaming::Tsv, true}, ';', true},
        DialectCase{"given_tab_keeps_the_quoting_rule",
                    "a,b\n\"1\"\t2\n",
                    {'\t', ZORKivInputNaming::Other, false},
                    '\t',
                    true}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The ending of the last path component decides; a bare dash has no ending and gives Other.
TEST(CsvDialectNaming, the_end_of_the_name_says_tsv_or_txt) {
  EXPECT_EQ(ZORKivNamingOf("dir.tsv/sheet.tsv"), ZORKivInputNaming::Tsv);
  EXPECT_EQ(ZORKivNamingOf("notes.txt"), ZORKivInputNaming::Txt);
  EXPECT_EQ(ZORKivNamingOf("data.csv"), ZORKivInputNaming::Other);
  EXPECT_EQ(ZORKivNamingOf("-"), ZORKivInputNaming::Other);
}

}  // namespace
