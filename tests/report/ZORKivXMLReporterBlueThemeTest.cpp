/*
 * Checks the blue theme through the XML of written reports: the fill colours in style order, and
 * the style of each data row. The colour set outlives a report while the row alternation follows
 * each report's own flags, so the order of writes matters in the last test.
 */
#include <gtest/gtest.h>

#include "ZORKivReportTestSupport.h"

namespace {

const std::string kFills = "/ss:Workbook/ss:Styles/ss:Style/ss:Interior/@ss:Color";
// Position 1 is the header row, so it is skipped; the first cell stands for its whole row.
const std::string kStyleOfDataRows = "/ss:Workbook/ss:Worksheet/ss:Table/ss:Row[position() > 1]/ss:Cell[1]/@ss:StyleID";

class BlueThemeTest : public ZORKivReportTest {};

TEST_F(BlueThemeTest, blue_theme_loads_the_blue_set_and_alternates_rows) {
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeBlue, ZORKivMakeTable("t", {{"a"}, {"b"}, {"c"}}).get()), S_OK);
  auto& doc = ReadBack();
  // Four styles but three fills below: one style has no interior colour.
  EXPECT_EQ(doc.Count("/ss:Workbook/ss:Styles/ss:Style"), 4);
  EXPECT_EQ(doc.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2"}));
  EXPECT_EQ(doc.Texts(kStyleOfDataRows),
            (std::vector<std::string>{"sStyleTableUnEven", "sStyleTableEven", "sStyleTableUnEven"}));
}

TEST_F(BlueThemeTest, blue_theme_with_selected_rows_adds_the_blue_selected_row_style) {
  auto table = ZORKivMakeTable("t", {{"a"}, {"b"}});
  // Row 2 would take the even style by alternation, so this also shows that selection wins over
  // it.
  table->selectedRows = {2};
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeBlue | ZORKivXMLReporter::ThemeSelectedRows, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2", "#78befa"}));
  EXPECT_EQ(doc.Texts(kStyleOfDataRows), (std::vector<std::string>{"sStyleTableUnEven", "sStyleSelectedRow"}));
}

// The blue set is process-wide: a later report without the blue theme
// keeps it (but not the alternation that the blue theme adds), until the
// colour set is reset.
TEST_F(BlueThemeTest, the_blue_set_stays_for_later_reports_until_reset) {
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeBlue, ZORKivMakeTable("t", {{"a"}}).get()), S_OK);
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}, {"b"}}).get()), S_OK);
  auto& blue = ReadBack();
  EXPECT_EQ(blue.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2"}));
  // Without the blue flag both rows take the even style, though the fills above are still blue.
  EXPECT_EQ(blue.Texts(kStyleOfDataRows), (std::vector<std::string>{"sStyleTableEven", "sStyleTableEven"}));

  ZORKivXMLReporter::ResetColourSet();
  // No row is selected here: the flag alone adds the fourth fill, the selected-row colour.
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeSelectedRows, ZORKivMakeTable("t", {{"a"}}).get()), S_OK);
  EXPECT_EQ(ReadBack().Texts(kFills), (std::vector<std::string>{"#BCBCBD", "#D4D4D5", "#BCBCBD", "#288FD1"}));
}

}  // namespace
