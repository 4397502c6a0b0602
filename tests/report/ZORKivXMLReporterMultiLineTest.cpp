#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ZORKivReportTestSupport.h"

namespace {

class MultiLineTest : public ZORKivReportTest {};

TEST_F(MultiLineTest, single_line_cells_are_merged_down_over_the_extra_row) {
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {{"A", ZORKivLines({"x", "y"}), "B"}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count("//ss:Table/ss:Row"), 3);
  EXPECT_EQ(doc.Attributes(Cell(2, 1)),
            (std::vector<std::string>{"ss:MergeDown=1", "ss:Index=1", "ss:StyleID=sStyleTableEven"}));
  EXPECT_EQ(doc.Attributes(Cell(2, 2)), (std::vector<std::string>{"ss:StyleID=sStyleTableEven"}));
  EXPECT_EQ(doc.Attributes(Cell(2, 3)),
            (std::vector<std::string>{"ss:MergeDown=1", "ss:Index=3", "ss:StyleID=sStyleTableEven"}));
  EXPECT_EQ(doc.Texts(Row(2) + "/ss:Cell/ss:Data"), (std::vector<std::string>{"A", "x", "B"}));
  EXPECT_EQ(doc.Count(Row(3) + "/ss:Cell"), 1);
  EXPECT_EQ(doc.Attributes(Cell(3, 1)), (std::vector<std::string>{"ss:Index=2", "ss:StyleID=sStyleTableEven"}));
  EXPECT_EQ(doc.Text(Cell(3, 1) + "/ss:Data"), "y");
  EXPECT_EQ(doc.Text(Cell(3, 1) + "/ss:Data/@ss:Type"), "String");
}

struct SpreadCase {
  const char* name;
  std::vector<std::string> cells;
  std::vector<std::vector<std::string>> rows;  // "index=text" of each spreadsheet row's cells
  std::vector<std::string> mergeDown;          // of the cells of the first row ("" where none)
};
// Shown by its row name in test listings.
void PrintTo(const SpreadCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Every line of every cell is written: the row takes as many extra rows as
// its cell with the most lines needs, wherever that cell stands; a cell
// with fewer lines is empty below its last one, and the separator never
// reaches the sheet.
class MultiLineSpreadTest : public ZORKivReportTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(MultiLineSpreadTest, every_line_of_every_cell_is_written) {
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {GetParam().cells}).get()), S_OK);
  auto& doc = ReadBack();
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> merges;
  const int count = doc.Count("//ss:Table/ss:Row");
  for (int row = 2; row <= count; ++row) {
    std::vector<std::string> cells;
    for (int cell = 1; cell <= doc.Count(Row(row) + "/ss:Cell"); ++cell) {
      const std::string at = Cell(row, cell);
      const std::string index = doc.Text(at + "/@ss:Index");
      cells.push_back((index.empty() ? std::to_string(cell) : index) + "=" + doc.Text(at + "/ss:Data"));
      if (row == 2) merges.push_back(doc.Text(at + "/@ss:MergeDown"));
    }
    rows.push_back(cells);
  }
  EXPECT_EQ(rows, GetParam().rows);
  EXPECT_EQ(merges, GetParam().mergeDown);
  EXPECT_EQ(doc.Count("//ss:Data[contains(., '" + std::string(ZORKivReportLineSeparator) + "')]"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MultiLineSpreadTest,
    ::testing::Values(
        SpreadCase{"no_separator", {"a", "b"}, {{"1=a", "2=b"}}, {"", ""}},
        SpreadCase{"longer_cell_after_shorter_one",
                   {"a", ZORKivLines({"x", "y"}), ZORKivLines({"p", "q", "s"})},
                   {{"1=a", "2=x", "3=p"}, {"2=y", "3=q"}, {"2=", "3=s"}},
                   {"2", "", ""}},
        SpreadCase{"longer_cell_first",
                   {ZORKivLines({"p", "q", "s"}), "b", ZORKivLines({"x", "y"})},
                   {{"1=p", "2=b", "3=x"}, {"1=q", "3=y"}, {"1=s", "3="}},
                   {"", "2", ""}},
        SpreadCase{"empty_lines", {"a", ZORKivLines({"", "", "z"})}, {{"1=a", "2="}, {"2="}, {"2=z"}}, {"2", ""}},
        SpreadCase{"empty_first_cell_with_lines_is_not_renumbered",
                   {ZORKivLines({"", "b"}), "c"},
                   {{"1=", "2=c"}, {"1=b"}},
                   {"", "1"}},
        SpreadCase{"dashes_and_parts_of_the_separator_are_text",
                   {"a-b-c-0$XLS", "x-0$XLS 0-", "-0$XLS-0$XL$0-"},
                   {{"1=a-b-c-0$XLS", "2=x-0$XLS 0-", "3=-0$XLS-0$XL$0-"}},
                   {"", "", ""}},
        SpreadCase{"separators_at_any_place_of_short_and_long_texts",
                   {ZORKivLines({"1234567", "tail-end"}), ZORKivLines({std::string(31, 'x'), ""}),
                    ZORKivLines({std::string(70, 'y') + "-", "z"})},
                   {{"1=1234567", "2=" + std::string(31, 'x'), "3=" + std::string(70, 'y') + "-"},
                    {"1=tail-end", "2=", "3=z"}},
                   {"", "", ""}}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The order in which the writer asks: each cell of a row once, the extra
// rows taken from the texts it has read.
TEST_F(MultiLineTest, asks_the_provider_for_each_cell_once_per_row) {
  std::vector<std::string> calls;
  auto table = ZORKivMakeTable("t", {{"a", ZORKivLines({"x", "y"})}, {"c", "d"}});
  table->log = &calls;
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeSelectedRows, table.get()), S_OK);
  EXPECT_EQ(calls, (std::vector<std::string>{"GetSheetName", "GetNbColumns", "GetNbRows", "GetColumnProperties(1)",
                                             "GetColumnProperties(2)", "IsRowSelected(1)", "GetCellValue(1,1)",
                                             "GetCellValue(1,2)", "IsRowSelected(2)", "GetCellValue(2,1)",
                                             "GetCellValue(2,2)"}));
}

// A provider that answers each cell once, then fails: the extra rows still
// show every line, since they come from the one reading of the cell.
class AnswersOnceProvider : public ZORKivTestTableProvider {
  ZOR_DECLARE_CLASS(AnswersOnceProvider)
 public:
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override {
    if (!_asked.insert({i_row, i_column}).second) return E_FAIL;
    return ZORKivTestTableProvider::GetCellValue(i_row, i_column, o_text);
  }

 private:
  std::set<std::pair<int, int>> _asked;
};
ZOR_IMPLEMENT_CLASS(AnswersOnceProvider, ZORKivTestTableProvider, "ZORNull")

TEST_F(MultiLineTest, extra_rows_come_from_the_one_reading_of_the_cell) {
  auto table = ZORNew<AnswersOnceProvider>();
  table->columns = {{"A", 0, 0}, {"B", 0, 0}};
  table->cells = {{"a", ZORKivLines({"x", "y", "z"})}};
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts("//ss:Table/ss:Row[position() > 1]/ss:Cell[@ss:Index=2 or position()=2]/ss:Data"),
            (std::vector<std::string>{"x", "y", "z"}));
}

// A cell of thousands of lines: every line in its own row, in order.
TEST_F(MultiLineTest, a_cell_of_many_lines_is_written_whole) {
  std::vector<std::string> lines;
  for (int line = 1; line <= 5000; ++line) lines.push_back("line " + std::to_string(line));
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {{"a", ZORKivLines(lines)}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count("//ss:Table/ss:Row"), 1 + 5000);
  EXPECT_EQ(doc.Text(Cell(2, 1) + "/@ss:MergeDown"), "4999");
  EXPECT_EQ(doc.Text(Cell(2, 2) + "/ss:Data"), "line 1");
  EXPECT_EQ(doc.Text(Cell(5001, 1) + "/ss:Data"), "line 5000");
  EXPECT_EQ(doc.Text(Cell(2501, 1) + "/ss:Data"), "line 2500");
}

}  // namespace
