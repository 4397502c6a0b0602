/*
 * Checks what the report driver writes for each sheet, by filling a test table, writing it under
 * chosen theme flags and querying the XML that was read back. The cases cover the sheet's frame,
 * column widths and hiding, the style picked for each row, and the numbering of empty first cells.
 * Others pass a list of several entries, to show how non-tables, an empty list and repeated names
 * are treated. Spreadsheet row 1 is the header, so table row n starts at row n + 1 or lower,
 * depending on the extra rows above it.
 */
#include <gtest/gtest.h>

#include "ZORKivReportTestSupport.h"

namespace {

const std::string kSheet = "/ss:Workbook/ss:Worksheet[1]";

class WorksheetTest : public ZORKivReportTest {};

TEST_F(WorksheetTest, writes_name_table_header_options_and_filter) {
  auto table = ZORKivMakeTable("Cables", {{"W1", "2.5"}});
  table->columns[0].title = "Name";
  table->columns[1].title = ZORKivLines({"Section", "mm2"});
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Attributes(kSheet), (std::vector<std::string>{"ss:Name=Cables"}));
  EXPECT_EQ(doc.ChildNames(kSheet), (std::vector<std::string>{"Table", "WorksheetOptions", "AutoFilter"}));
  EXPECT_EQ(doc.Attributes(kSheet + "/ss:Table"), (std::vector<std::string>{"x:FullColumns=1", "x:FullRows=1"}));
  EXPECT_EQ(doc.Texts(Row(1) + "/ss:Cell/@ss:StyleID"),
            (std::vector<std::string>{"sStyleTableHeader", "sStyleTableHeader"}));
  // Titles are written as given: a separator in a title is not a line break.
  EXPECT_EQ(doc.Texts(Row(1) + "/ss:Cell/ss:Data"),
            (std::vector<std::string>{"Name", ZORKivLines({"Section", "mm2"})}));
  EXPECT_EQ(doc.Texts(Row(1) + "/ss:Cell/ss:Data/@ss:Type"), (std::vector<std::string>{"String", "String"}));
  EXPECT_EQ(doc.ChildNames(kSheet + "/x:WorksheetOptions"),
            (std::vector<std::string>{"ProtectObjects", "ProtectScenarios"}));
  EXPECT_EQ(doc.Texts(kSheet + "/x:WorksheetOptions/*"), (std::vector<std::string>{"False", "False"}));
  // The filter spans the header row alone and ends at the column count, here 2.
  EXPECT_EQ(doc.Text(kSheet + "/x:AutoFilter/@x:Range"), "R1C1:R1C2");
  EXPECT_EQ(doc.Texts(Row(2) + "/ss:Cell/ss:Data"), (std::vector<std::string>{"W1", "2.5"}));
  // The complete attribute list also shows that a row of single-line cells gets neither a merge
  // nor an explicit index.
  EXPECT_EQ(doc.Attributes(Cell(2, 1)), (std::vector<std::string>{"ss:StyleID=sStyleTableEven"}));
}

struct ColumnCase {
  const char* name;
  std::optional<int> width;
  std::optional<unsigned char> hidden;
  std::vector<std::string> attributes;
  // True only where the column counts as hidden; the sheet options then carry one more element.
  bool leftColumnVisible;
};
// Shown by its row name in test listings.
void PrintTo(const ColumnCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ColumnModelTest : public ZORKivReportTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnModelTest, width_and_hidden_flag_of_a_column) {
  auto table = ZORKivMakeTable("t", {{"a"}});
  table->columns[0].width = GetParam().width;
  table->columns[0].hidden = GetParam().hidden;
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  // Comparing the whole list proves that a visible column has no Hidden attribute at all, rather
  // than one set to 0.
  EXPECT_EQ(doc.Attributes(kSheet + "/ss:Table/ss:Column"), GetParam().attributes);
  EXPECT_EQ(doc.Count(kSheet + "/x:WorksheetOptions/x:LeftColumnVisible"), GetParam().leftColumnVisible ? 1 : 0);
  if (GetParam().leftColumnVisible) {
    // The extra element must come before the two protection elements, not merely be present.
    EXPECT_EQ(doc.ChildNames(kSheet + "/x:WorksheetOptions"),
              (std::vector<std::string>{"LeftColumnVisible", "ProtectObjects", "ProtectScenarios"}));
    EXPECT_EQ(doc.Text(kSheet + "/x:WorksheetOptions/x:LeftColumnVisible"), "1");
  }
}

// Zero is the only width replaced, by 100; 250 and even -5 pass through unchanged. The hidden flag
// is compared with 1 and not tested for being non-zero, so 2 leaves the column visible.
INSTANTIATE_TEST_SUITE_P(Columns, ColumnModelTest,
                         ::testing::Values(ColumnCase{"untouched", std::nullopt, std::nullopt, {"ss:Width=100"}, false},
                                           ColumnCase{"width_zero_is_one_hundred", 0, 0, {"ss:Width=100"}, false},
                                           ColumnCase{"width_kept", 250, 0, {"ss:Width=250"}, false},
                                           ColumnCase{"negative_width_kept", -5, 0, {"ss:Width=-5"}, false},
                                           ColumnCase{"hidden_flag_one", 80, 1, {"ss:Width=80", "ss:Hidden=1"}, true},
                                           ColumnCase{"hidden_flag_two_is_visible", 80, 2, {"ss:Width=80"}, false}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(WorksheetTest, no_columns_gives_empty_rows_and_a_filter_ending_in_column_zero) {
  // The last argument is the number of columns. Two rows without cells still give two spreadsheet
  // rows, which with the header makes the three counted below.
  auto table = ZORKivMakeTable("t", {{}, {}}, 0);
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count(kSheet + "/ss:Table/ss:Column"), 0);
  EXPECT_EQ(doc.Count(kSheet + "/ss:Table/ss:Row"), 3);
  EXPECT_EQ(doc.Count(kSheet + "/ss:Table/ss:Row/*"), 0);
  EXPECT_EQ(doc.Text(kSheet + "/x:AutoFilter/@x:Range"), "R1C1:R1C0");
}

TEST_F(WorksheetTest, no_rows_gives_the_header_row_only) {
  // With no row to take a column count from, the 3 passed here sets it, and the columns get the
  // titles C1 to C3. Both themes are on to show that they add no row of their own.
  auto table = ZORKivMakeTable("t", {}, 3);
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count(kSheet + "/ss:Table/ss:Column"), 3);
  EXPECT_EQ(doc.Count(kSheet + "/ss:Table/ss:Row"), 1);
  EXPECT_EQ(doc.Texts(Row(1) + "/ss:Cell/ss:Data"), (std::vector<std::string>{"C1", "C2", "C3"}));
  EXPECT_EQ(doc.Text(kSheet + "/x:AutoFilter/@x:Range"), "R1C1:R1C3");
}

TEST_F(WorksheetTest, an_empty_first_cell_shows_the_row_number) {
  auto table = ZORKivMakeTable("t", {{"a", ""}, {"", ""}, {"", "c"}});
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  // The number shown is the table row, counted from 1 without the header: the second table row
  // stands in spreadsheet row 3 but shows 2. Only the first column is filled this way; empty cells
  // of the second stay empty, as the next check shows.
  EXPECT_EQ(doc.Texts(kSheet + "/ss:Table/ss:Row[position() > 1]/ss:Cell[1]/ss:Data"),
            (std::vector<std::string>{"a", "2", "3"}));
  EXPECT_EQ(doc.Texts(kSheet + "/ss:Table/ss:Row[position() > 1]/ss:Cell[2]/ss:Data"),
            (std::vector<std::string>{"", "", "c"}));
}

struct RowStyleCase {
  const char* name;
  unsigned int flags;
  std::vector<std::string> styles;  // of each spreadsheet row after the header
};
// Shown by its row name in test listings.
void PrintTo(const RowStyleCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class RowStyleTest : public ZORKivReportTest, public ::testing::WithParamInterface<RowStyleCase> {};

// Five rows, row 2 selected and spread over two spreadsheet rows.
TEST_P(RowStyleTest, flags_choose_the_style_of_every_cell) {
  auto table = ZORKivMakeTable("t", {{"a", "1"}, {"b", ZORKivLines({"x", "y"})}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  // Row numbers start at 1, so this selects the row beginning with "b".
  table->selectedRows = {2};
  ASSERT_EQ(Write(GetParam().flags, table.get()), S_OK);
  auto& doc = ReadBack();
  std::vector<std::string> styles;
  // Starts below the header, which has a style of its own. The five table rows take six
  // spreadsheet rows, so six styles are gathered.
  for (int row = 2; row <= doc.Count(kSheet + "/ss:Table/ss:Row"); ++row) {
    const auto ofCells = doc.Texts(Row(row) + "/ss:Cell/@ss:StyleID");
    // Stops the test before front() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(ofCells.empty());
    for (const auto& style : ofCells) EXPECT_EQ(style, ofCells.front()) << "row " << row;
    styles.push_back(ofCells.front());
  }
  EXPECT_EQ(styles, GetParam().styles);
}

// One letter for each style, so that an expected list below reads as the spreadsheet rows from top
// to bottom.
const std::string E = "sStyleTableEven", U = "sStyleTableUnEven", S = "sStyleSelectedRow";

// Alternation counts table rows, not spreadsheet rows: odd ones get U and even ones E, and both
// lines of row 2 share its style. Row 3 therefore gets U although it is the fourth spreadsheet row
// below the header. Selection overrides the style of row 2 alone and doesn't shift the alternation
// of the rows after it. Without the alternate theme, unselected rows are all E.
INSTANTIATE_TEST_SUITE_P(
    Flags, RowStyleTest,
    ::testing::Values(RowStyleCase{"none", 0, {E, E, E, E, E, E}},
                      RowStyleCase{"alternate", ZORKivXMLReporter::ThemeAlternateRows, {U, E, E, U, E, U}},
                      RowStyleCase{"selected", ZORKivXMLReporter::ThemeSelectedRows, {E, S, S, E, E, E}},
                      RowStyleCase{"alternate_and_selected",
                                   ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows,
                                   {U, S, S, U, E, U}}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(WorksheetTest, selection_is_not_asked_without_the_selected_rows_theme) {
  std::vector<std::string> calls;
  auto table = ZORKivMakeTable("t", {{"a"}, {"b"}});
  table->selectedRows = {1, 2};
  table->log = &calls;
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeAlternateRows, table.get()), S_OK);
  // A search from position 0 backwards can match only at the start, so this counts the logged
  // calls for any row number. Both rows are marked as selected above, so a zero shows that the
  // flag alone decides.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.rfind("IsRowSelected", 0) == 0; }),
            0);
  EXPECT_EQ(ReadBack().Count("//ss:Cell[@ss:StyleID='sStyleSelectedRow']"), 0);
}

// Derives from the base class alone, which gives the list an entry that is a real object but not a
// table provider.
class PlainObject : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(PlainObject)
};
ZOR_IMPLEMENT_CLASS(PlainObject, ZORBaseUnknown, "ZORNull")

TEST_F(WorksheetTest, a_list_entry_that_is_no_provider_costs_only_its_sheet) {
  ZORListValZORBaseUnknown_var list;
  list.Append(ZORBaseUnknown_var(ZORKivMakeTable("first", {{"1"}}).get()));
  list.Append(ZORBaseUnknown_var(ZORNew<PlainObject>().get()));
  // A null entry, skipped in the same way as the object of the wrong type.
  list.Append(ZORBaseUnknown_var());
  list.Append(ZORBaseUnknown_var(ZORKivMakeTable("third", {{"3"}}).get()));
  ASSERT_EQ(WriteList(0, list), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts("/ss:Workbook/ss:Worksheet/@ss:Name"), (std::vector<std::string>{"first", "third"}));
  // The third argument picks the sheet by its place among the sheets written. The fourth list
  // entry is therefore sheet 2, since the two skipped entries leave no gap.
  EXPECT_EQ(doc.Text(Cell(2, 1, 2) + "/ss:Data"), "3");
}

TEST_F(WorksheetTest, an_empty_list_gives_a_workbook_without_sheets) {
  ZORListValZORBaseUnknown_var list;
  ASSERT_EQ(WriteList(ZORKivXMLReporter::ThemeSelectedRows, list), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.ChildNames("/ss:Workbook"),
            (std::vector<std::string>{"DocumentProperties", "ExcelWorkbook", "Styles"}));
  // The selection style follows from the flag alone; neither a selected row nor a sheet is needed
  // for it to be declared.
  EXPECT_EQ(doc.Count("/ss:Workbook/ss:Styles/ss:Style"), 5);
}

// Spreadsheet programs refuse, or merge, two sheets of one name.
TEST_F(WorksheetTest, repeated_sheet_names_are_numbered) {
  ZORListValZORBaseUnknown_var list;
  for (const char* name : {"cables", "cables", "cables (2)", "wires", "cables"})
    list.Append(ZORBaseUnknown_var(ZORKivMakeTable(name, {{"x"}}).get()));
  ASSERT_EQ(WriteList(0, list), S_OK);
  // A number is added only when the name is already taken, including by a generated name. The
  // second "cables" becomes "cables (2)", so the entry that really has that name must become
  // "cables (2) (2)". The last "cables" finds 2 in use and gets 3, while "wires" stays as it is.
  EXPECT_EQ(ReadBack().Texts("/ss:Workbook/ss:Worksheet/@ss:Name"),
            (std::vector<std::string>{"cables", "cables (2)", "cables (2) (2)", "wires", "cables (3)"}));
}

// Texts go through as given: reserved characters come back, characters
// that XML cannot carry come back as U+FFFD, and the file parses.
TEST_F(WorksheetTest, reserved_and_invalid_characters_read_back) {
  const std::string fffd = "\xEF\xBF\xBD";
  // The name and the last cell hold control characters, and the middle cell holds a byte that is
  // never valid in UTF-8. A hex escape takes in every hex digit after it, so the character
  // following one of these must not be such a digit.
  auto table = ZORKivMakeTable("A&B <\x01>", {{"A&B <13> \"q\"", "bad \xFF byte", "bell\x07"}});
  table->columns[0].title = "<T&itle>";
  ASSERT_EQ(Write(0, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Text(kSheet + "/@ss:Name"), "A&B <" + fffd + ">");
  EXPECT_EQ(doc.Text(Cell(1, 1) + "/ss:Data"), "<T&itle>");
  // Each bad byte is replaced by one U+FFFD and the text around it is kept, so a bad character
  // costs neither the cell nor the report.
  EXPECT_EQ(doc.Texts(Row(2) + "/ss:Cell/ss:Data"),
            (std::vector<std::string>{"A&B <13> \"q\"", "bad " + fffd + " byte", "bell" + fffd}));
}

}  // namespace
