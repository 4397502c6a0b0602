#include <gtest/gtest.h>

#include "ZORKivReportTestSupport.h"

namespace {

const std::string kFills = "/ss:Workbook/ss:Styles/ss:Style/ss:Interior/@ss:Color";
const std::string kStyleOfDataRows = "/ss:Workbook/ss:Worksheet/ss:Table/ss:Row[position() > 1]/ss:Cell[1]/@ss:StyleID";

class BlueThemeTest : public ZORKivReportTest {};

TEST_F(BlueThemeTest, FlagEightLoadsTheBlueSetAndAlternatesRows) {
  ASSERT_EQ(Write(8, ZORKivMakeTable("t", {{"a"}, {"b"}, {"c"}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Count("/ss:Workbook/ss:Styles/ss:Style"), 4);
  EXPECT_EQ(doc.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2"}));
  EXPECT_EQ(doc.Texts(kStyleOfDataRows),
            (std::vector<std::string>{"sStyleTableUnEven", "sStyleTableEven", "sStyleTableUnEven"}));
}

TEST_F(BlueThemeTest, FlagsTwelveAddTheBlueSelectedRowStyle) {
  auto table = ZORKivMakeTable("t", {{"a"}, {"b"}});
  table->selectedRows = {2};
  ASSERT_EQ(Write(12, table.get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2", "#78befa"}));
  EXPECT_EQ(doc.Texts(kStyleOfDataRows), (std::vector<std::string>{"sStyleTableUnEven", "sStyleSelectedRow"}));
}

// The blue set is process-wide: a later report without flag 8 keeps it
// (but not the alternation that flag 8 adds).
TEST_F(BlueThemeTest, TheBlueSetStaysForLaterReports) {
  ASSERT_EQ(Write(8, ZORKivMakeTable("t", {{"a"}}).get()), S_OK);
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}, {"b"}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts(kFills), (std::vector<std::string>{"#42a2da", "#ffffff", "#d5e8f2"}));
  EXPECT_EQ(doc.Texts(kStyleOfDataRows), (std::vector<std::string>{"sStyleTableEven", "sStyleTableEven"}));
}

}  // namespace
