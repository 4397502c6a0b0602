// zorkiv-report's inputs: encodings, line ends, pipes, long cells, and
// the output options that go with them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "ZORKivCsvSheetProvider.h"
#include "ZORKivReportToolFixture.h"
#include "ZORShellSeams.h"
#include "ZORTestEnvironment.h"
#include "ZORXmlReadBack.h"

namespace {

const std::string kRows = "/ss:Workbook/ss:Worksheet[1]/ss:Table/ss:Row";

// UTF-16 of an ASCII or BMP text given as UTF-8, with its mark.
std::string Utf16(const std::u16string& i_text, bool i_bigEndian) {
  std::string bytes = i_bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : i_text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += i_bigEndian ? high : low;
    bytes += i_bigEndian ? low : high;
  }
  return bytes;
}

class ReportToolInputTest : public ZORKivReportToolFixture {
 protected:
  // The texts of the data cells of the first sheet, row by row: "a b | c d".
  std::string Cells(const std::string& i_report) {
    ZORXmlReadBack doc(i_report);
    EXPECT_TRUE(doc.Parsed()) << i_report;
    std::string text;
    for (int row = 1; row <= doc.Count(kRows); ++row) {
      if (row > 1) text += " | ";
      const auto cells = doc.Texts(kRows + "[" + std::to_string(row) + "]/ss:Cell/ss:Data");
      for (std::size_t cell = 0; cell < cells.size(); ++cell) text += (cell ? " " : "") + cells[cell];
    }
    return text;
  }
};

struct InputCase {
  const char* name;
  const char* file;
  std::string bytes;
  std::string cells;  // as Cells() gives them
};
// Shown by its row name in test listings.
void PrintTo(const InputCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolReadsTest : public ReportToolInputTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ReportToolReadsTest, the_input_is_read_as_its_author_saved_it) {
  File(GetParam().file, GetParam().bytes);
  ASSERT_EQ(Run({"-o", "{dir}/o.xml", "{dir}/" + std::string(GetParam().file)}), 0) << _err.str();
  EXPECT_EQ(Cells(_folder / "o.xml"), GetParam().cells);
  EXPECT_EQ(_err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReportToolReadsTest,
    ::testing::Values(
        // "Unicode text" of spreadsheet programs: tab-separated UTF-16 LE, CRLF.
        InputCase{"utf16_le_unicode_text", "sheet.tsv", Utf16(u"Name\tPrice\r\nCaf\u00e9\t3 \u20ac\r\n", false),
                  "Name Price | Caf\xC3\xA9 3 \xE2\x82\xAC"},
        InputCase{"utf16_be_csv", "be.csv", Utf16(u"a,b\n\"x\ny\",2\n", true), "a b | x 2 | y"},
        InputCase{"utf16_surrogate_pair", "clef.csv", Utf16(u"k\n\U0001D11E\n", false), "k | \xF0\x9D\x84\x9E"},
        InputCase{"utf8_with_mark", "mark.csv", "\xEF\xBB\xBFk\n\xC3\xA9\n", "k | \xC3\xA9"},
        InputCase{"carriage_returns_alone_end_lines", "mac.csv", "a,b\r1,2\r3,4\r", "a b | 1 2 | 3 4"},
        InputCase{"carriage_return_alone_inside_quotes", "macq.csv", "a\r\"x\ry\"\r", "a | x | y"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

struct RefusalCase {
  const char* name;
  const char* file;
  std::string bytes;
  std::string message;  // "{dir}" stands for the test folder
};
// Shown by its row name in test listings.
void PrintTo(const RefusalCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolRefusesTest : public ReportToolInputTest, public ::testing::WithParamInterface<RefusalCase> {};

// Text it cannot read is refused with a reason, never written as garbage.
TEST_P(ReportToolRefusesTest, an_input_it_cannot_read_is_refused_with_its_reason) {
  const std::string path = File(GetParam().file, GetParam().bytes);
  EXPECT_EQ(Run({"-o", "{dir}/o.xml", path}), 1);
  EXPECT_EQ(_err.str(), Expand("zorkiv-report: " + GetParam().message + "\n"));
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{GetParam().file}));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReportToolRefusesTest,
    ::testing::Values(
        RefusalCase{"utf32_le", "le.csv", std::string("\xFF\xFE\0\0a\0\0\0", 8),
                    "{dir}/le.csv: UTF-32 text is not supported: save it as UTF-8 or UTF-16"},
        RefusalCase{"utf32_be", "be.csv", std::string("\0\0\xFE\xFF\0\0\0a", 8),
                    "{dir}/be.csv: UTF-32 text is not supported: save it as UTF-8 or UTF-16"},
        RefusalCase{"latin1", "latin.csv", "name\nCaf\xE9\n", "{dir}/latin.csv:2:4: not UTF-8 text (byte 0xE9)"},
        RefusalCase{"utf16_without_mark", "nomark.csv", std::string("a\0,\0b\0", 6),
                    "{dir}/nomark.csv:1:2: NUL byte: not UTF-8 text (UTF-16 or UTF-32 without a byte-order mark?)"},
        RefusalCase{"overlong_utf8", "overlong.csv", "k\n\xC0\xAF\n",
                    "{dir}/overlong.csv:2:1: not UTF-8 text (byte 0xC0)"},
        // A line end inside a sequence: found by the fuzzer.
        RefusalCase{"line_end_inside_a_sequence", "cr.csv", "k\n\xD3\r\x9D\n",
                    "{dir}/cr.csv:2:1: not UTF-8 text (byte 0xD3)"},
        RefusalCase{"utf8_cut_short", "cut.csv", "k\n\xE2\x82",
                    "{dir}/cut.csv:2:1: not UTF-8 text (a sequence cut short)"},
        RefusalCase{"unpaired_surrogate", "lone.csv", Utf16(u"k\n\xD834x\n", false),
                    "{dir}/lone.csv: not UTF-16 text: unpaired surrogate at character 4"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ReportToolInputTest, an_empty_output_path_is_a_usage_error) {
  File("t.csv", "a\n1\n");
  EXPECT_EQ(Run({"-o", "", "{dir}/t.csv"}), 2);
  EXPECT_EQ(_err.str(), "zorkiv-report: -o needs a path, not an empty text (try --help)\n");
  EXPECT_EQ(Run({"-o=", "{dir}/t.csv"}), 2);
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"t.csv"}));
}

TEST_F(ReportToolInputTest, a_cell_over_the_spreadsheet_limit_is_written_whole_with_a_warning) {
  const std::string longText(40000, 'w');
  File("long.csv", "Id,Notes\n1," + longText + "\n2,short\n3," + longText + "\n");
  ASSERT_EQ(Run({"-o", "{dir}/o.xml", "{dir}/long.csv"}), 0);
  EXPECT_EQ(_err.str(), "zorkiv-report: warning: " + (_folder / "long.csv") +
                            ": 2 cells hold more than 32,767 characters (first at line 2, column 'Notes'); written "
                            "whole, but spreadsheet programs cut such cells\n");
  ZORXmlReadBack doc(_folder / "o.xml");
  EXPECT_EQ(doc.Text(kRows + "[2]/ss:Cell[2]/ss:Data"), longText);
}

// A cell of 358 MB once made the width overflow an int.
TEST(CsvColumnWidth, follows_the_longest_line_within_40_and_400_at_any_length) {
  EXPECT_EQ(ZORKivCsvColumnWidth(0), 40);
  EXPECT_EQ(ZORKivCsvColumnWidth(10), 70);
  EXPECT_EQ(ZORKivCsvColumnWidth(65), 400);
  EXPECT_EQ(ZORKivCsvColumnWidth(std::size_t{358} * 1000 * 1000), 400);
  EXPECT_EQ(ZORKivCsvColumnWidth(std::numeric_limits<std::size_t>::max()), 400);
}

// A pipe or FIFO is read twice like a file: it is kept aside first.
TEST_F(ReportToolInputTest, a_fifo_input_is_read_whole) {
  const std::string fifo = _folder / "rows.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << "a,b\n1,2\n3,4\n"; });
  const int status = Run({"-o", "{dir}/o.xml", fifo});
  writer.join();
  ASSERT_EQ(status, 0) << _err.str();
  EXPECT_EQ(Cells(_folder / "o.xml"), "a b | 1 2 | 3 4");
}

// Relative to the current folder, "-report.xml" would reach the opener as
// an option; it gets the absolute path.
TEST_F(ReportToolInputTest, open_passes_an_absolute_path) {
  std::vector<std::string> opened;
  ZORShellSetOpener([&opened](const char* i_path) -> std::intptr_t { return opened.push_back(i_path), 42; });
  File("t.csv", "a\n1\n");
  char* previous = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(_folder.Path().c_str()), 0);
  const int status = Run({"--open", "-o", "-report.xml", "t.csv"});
  ASSERT_EQ(::chdir(previous), 0);
  std::free(previous);
  ZORShellSetOpener({});
  ASSERT_EQ(status, 0) << _err.str();
  EXPECT_EQ(_out.str(), "-report.xml\n");
  EXPECT_EQ(opened, (std::vector<std::string>{_folder / "-report.xml"}));
}

}  // namespace
