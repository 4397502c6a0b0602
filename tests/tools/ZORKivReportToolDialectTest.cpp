// zorkiv-report on the files that real programs write: spreadsheet
// programs' "Unicode Text", databases' tab-separated text, European
// semicolon-separated CSV, records longer than their header, marks.
#include <gtest/gtest.h>

#include "ZORKivReportToolFixture.h"
#include "ZORXmlReadBack.h"

namespace {

const std::string kRows = "/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row";

// UTF-16 LE of a BMP text, with its mark.
std::string Utf16(const std::u16string& i_text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : i_text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

struct RealInputCase {
  const char* name;
  const char* file;  // "-": the bytes come on standard input
  std::string bytes;
  std::vector<std::string> options;
  std::string cells;    // the first sheet's cells: "a|b / 1|2", rows by " / "
  std::string warning;  // "{dir}" stands for the test folder
};
void PrintTo(const RealInputCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolRealInputTest : public ZORKivReportToolFixture, public ::testing::WithParamInterface<RealInputCase> {
 protected:
  std::string Cells(const std::string& i_report) {
    ZORXmlReadBack doc(i_report);
    EXPECT_TRUE(doc.Parsed()) << i_report;
    std::string text;
    for (int row = 1; row <= doc.Count(kRows); ++row) {
      const std::string cells = kRows + "[" + std::to_string(row) + "]/ss:Cell";
      text += row > 1 ? " / " : "";
      for (int cell = 1; cell <= doc.Count(cells); ++cell)
        text += (cell > 1 ? "|" : "") + doc.Text(cells + "[" + std::to_string(cell) + "]/ss:Data");
    }
    return text;
  }
};

TEST_P(ReportToolRealInputTest, reads_the_file_as_the_program_that_wrote_it_meant) {
  const RealInputCase& input = GetParam();
  const bool fromStdin = std::string(input.file) == "-";
  if (!fromStdin) File(input.file, input.bytes);
  std::vector<std::string> arguments{"-o", "{dir}/o.xml"};
  arguments.insert(arguments.end(), input.options.begin(), input.options.end());
  arguments.push_back(fromStdin ? "-" : "{dir}/" + std::string(input.file));
  ASSERT_EQ(Run(arguments, fromStdin ? input.bytes : ""), 0) << _err.str();
  EXPECT_EQ(Cells(_folder / "o.xml"), input.cells);
  EXPECT_EQ(_err.str(), input.warning.empty() ? "" : Expand("zorkiv-report: warning: " + input.warning + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReportToolRealInputTest,
    ::testing::Values(
        // A spreadsheet program's "Unicode Text": UTF-16 LE, tab-separated, saved as .txt.
        RealInputCase{"unicode_text_saved_as_txt",
                      "prices.txt",
                      Utf16(u"Name\tPrice, VAT\r\nCaf\u00e9\t3,50\r\n"),
                      {},
                      "Name|Price, VAT / Caf\xC3\xA9|3,50",
                      ""},
        RealInputCase{"utf8_txt_with_tabs", "notes.txt", "a\tb\n1,5\t2\n", {}, "a|b / 1,5|2", ""},
        // Tab-separated text as databases and people write it: a quote is a character.
        RealInputCase{"tsv_without_quoting",
                      "db.tsv",
                      "Item\tSize\nTV\t5\" screen\n\"Big\" Tom\t3\n",
                      {},
                      "Item|Size / TV|5\" screen / \"Big\" Tom|3",
                      ""},
        RealInputCase{"tsv_quoted_by_a_spreadsheet",
                      "sheet.tsv",
                      "a\tb\n\"x\ny\"\t\"5\"\" screen\"\n",
                      {},
                      "a|b / x|5\" screen / y",
                      ""},
        RealInputCase{"tsv_on_standard_input", "-", "a\tb\n1,5\t\"2\n", {}, "a|b / 1,5|\"2", ""},
        // European spreadsheet settings: semicolons, decimal commas.
        RealInputCase{"semicolon_csv",
                      "cables.csv",
                      "Cable;Section;Length\nW1;2,5;12,4\nW2;\"1;5\";8\n",
                      {},
                      "Cable|Section|Length / W1|2,5|12,4 / W2|1;5|8",
                      ""},
        RealInputCase{
            "given_separator_wins", "odd.csv", "a;b,c\n1;2,3\n", {"--separator", "semicolon"}, "a|b,c / 1|2,3", ""},
        RealInputCase{
            "given_tab_reads_standard_input", "-", "a,b\tc\n1,2\t3\n", {"--separator=tab"}, "a,b|c / 1,2|3", ""},
        // A trailing separator, or one field too many: the sheet widens.
        RealInputCase{"longer_records_widen_the_sheet",
                      "wide.csv",
                      "a,b\n1,2\n3,4,\n5,6,7,8\n",
                      {},
                      "a|b|| / 1|2|| / 3|4|| / 5|6|7|8",
                      "{dir}/wide.csv:3: 3 fields, the header 2 (and 1 more such records); the sheet is widened to 4 "
                      "columns"},
        // Only the first mark is a mark: a U+FEFF after it is the text's own.
        RealInputCase{"feff_after_a_utf16_mark", "k.csv", Utf16(u"\ufeffk\n1\n"), {}, "\xEF\xBB\xBFk / 1", ""},
        RealInputCase{
            "feff_after_a_utf8_mark", "k8.csv", "\xEF\xBB\xBF\xEF\xBB\xBFk\n1\n", {}, "\xEF\xBB\xBFk / 1", ""}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
