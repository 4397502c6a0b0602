/*
 * Writes small tables through the shared report fixture, reads the XML back and pins the parts of
 * the workbook that surround the cell contents: the leading instruction, namespaces, document and
 * window properties, and the list of styles. Expected values are mostly complete ordered lists, so
 * an added, dropped or reordered node fails just as a changed value does. A parameterised group
 * then varies the theme flags to show which of them change the declared styles.
 */
#include <gtest/gtest.h>

#include "ZORKivReportTestSupport.h"

namespace {

const std::string kStyles = "/ss:Workbook/ss:Styles/ss:Style";

class WorkbookSkeletonTest : public ZORKivReportTest {};

TEST_F(WorkbookSkeletonTest, writes_the_processing_instruction_namespaces_properties_and_window) {
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Text("/processing-instruction('mso-application')"), "progid=\"Excel.Sheet\"");
  // The entry with nothing before its equals sign is the default namespace. It has the same URI as
  // ss, so a path step such as ss:Style matches an element written with or without the prefix.
  EXPECT_EQ(doc.Namespaces("/ss:Workbook"),
            (std::vector<std::string>{
                "=urn:schemas-microsoft-com:office:spreadsheet", "o=urn:schemas-microsoft-com:office:office",
                "x=urn:schemas-microsoft-com:office:excel", "ss=urn:schemas-microsoft-com:office:spreadsheet",
                "html=http://www.w3.org/TR/REC-html40"}));
  EXPECT_EQ(doc.ChildNames("/ss:Workbook"),
            (std::vector<std::string>{"DocumentProperties", "ExcelWorkbook", "Styles", "Worksheet"}));
  EXPECT_EQ(doc.ChildNames("/ss:Workbook/o:DocumentProperties"),
            (std::vector<std::string>{"Author", "LastAuthor", "Created", "Company", "Version"}));
  // The wildcard yields the children in document order, so these texts pair by position with the
  // names checked just before: four present but empty elements, then the version.
  EXPECT_EQ(doc.Texts("/ss:Workbook/o:DocumentProperties/*"), (std::vector<std::string>{"", "", "", "", "11.8107"}));
  EXPECT_EQ(doc.ChildNames("/ss:Workbook/x:ExcelWorkbook"),
            (std::vector<std::string>{"WindowHeight", "WindowWidth", "WindowTopX", "WindowTopY", "ProtectStructure",
                                      "ProtectWindows"}));
  EXPECT_EQ(doc.Texts("/ss:Workbook/x:ExcelWorkbook/*"),
            (std::vector<std::string>{"12270", "15195", "480", "15", "False", "False"}));
}

TEST_F(WorkbookSkeletonTest, styles_have_their_borders_fonts_and_fills_in_order) {
  // A table without rows is enough here, since the styles are declared whether or not a cell
  // refers to them.
  ASSERT_EQ(Write(0, ZORKivMakeTable("t", {})), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Attributes(kStyles + "[1]"), (std::vector<std::string>{"ss:Name=Normal", "ss:ID=Default"}));
  EXPECT_EQ(doc.Attributes(kStyles + "[1]/ss:Alignment"), (std::vector<std::string>{"ss:Vertical=Bottom"}));
  // XPath positions start at 1 and style 1 is Default, which has a different make-up; the three
  // table styles follow it.
  for (int style = 2; style <= 4; ++style) {
    const std::string at = kStyles + "[" + std::to_string(style) + "]";
    EXPECT_EQ(doc.ChildNames(at), (std::vector<std::string>{"Borders", "Font", "Interior"})) << at;
    EXPECT_EQ(doc.Count(at + "/ss:Borders/ss:Border"), 4);
    for (int side = 1; side <= 4; ++side) {
      static const char* const kSides[] = {"Bottom", "Left", "Right", "Top"};
      EXPECT_EQ(doc.Attributes(at + "/ss:Borders/ss:Border[" + std::to_string(side) + "]"),
                (std::vector<std::string>{std::string("ss:Position=") + kSides[side - 1], "ss:LineStyle=Continuous",
                                          "ss:Weight=1"}));
    }
  }
  EXPECT_EQ(doc.Attributes(kStyles + "[2]/ss:Font"),
            (std::vector<std::string>{"ss:Bold=1", "x:Family=Swiss", "ss:Color=#000000"}));
  EXPECT_EQ(doc.Attributes(kStyles + "[2]/ss:Interior"),
            (std::vector<std::string>{"ss:Pattern=Solid", "ss:Color=#BCBCBD"}));
  EXPECT_EQ(doc.Attributes(kStyles + "[3]/ss:Font"),
            (std::vector<std::string>{"ss:Size=11", "x:Family=Swiss", "ss:Color=#000000"}));
}

struct StyleCase {
  const char* name;
  unsigned int flags;
  std::vector<std::string> ids;
  // One entry shorter than ids, because Default has no coloured Interior: four ids go with three
  // fills, five ids with four.
  std::vector<std::string> fills;  // of the styles after "Default"
};
// Shown by its row name in test listings.
void PrintTo(const StyleCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class DefaultColourStylesTest : public ZORKivReportTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(DefaultColourStylesTest, flags_choose_the_styles) {
  ASSERT_EQ(Write(GetParam().flags, ZORKivMakeTable("t", {{"a"}}).get()), S_OK);
  auto& doc = ReadBack();
  EXPECT_EQ(doc.Texts(kStyles + "/@ss:ID"), GetParam().ids);
  EXPECT_EQ(doc.Texts(kStyles + "/ss:Interior/@ss:Color"), GetParam().fills);
}

const std::vector<std::string> kFourIds{"Default", "sStyleTableHeader", "sStyleTableEven", "sStyleTableUnEven"};
// The selection style comes last, so the positions of the first four styles are the same with and
// without it.
const std::vector<std::string> kFiveIds{"Default", "sStyleTableHeader", "sStyleTableEven", "sStyleTableUnEven",
                                        "sStyleSelectedRow"};

// Only ThemeSelectedRows changes the outcome, by adding the fifth style and its fill. Both row
// styles are declared even with flags 0, so ThemeAlternateRows adds nothing here; it matters only
// when cells pick their style. The last case sets three unrelated bits and must match the case
// without flags.
INSTANTIATE_TEST_SUITE_P(
    Flags, DefaultColourStylesTest,
    ::testing::Values(
        StyleCase{"none", 0, kFourIds, {"#BCBCBD", "#D4D4D5", "#BCBCBD"}},
        StyleCase{"alternate", ZORKivXMLReporter::ThemeAlternateRows, kFourIds, {"#BCBCBD", "#D4D4D5", "#BCBCBD"}},
        StyleCase{
            "selected", ZORKivXMLReporter::ThemeSelectedRows, kFiveIds, {"#BCBCBD", "#D4D4D5", "#BCBCBD", "#288FD1"}},
        StyleCase{"alternate_and_selected",
                  ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows,
                  kFiveIds,
                  {"#BCBCBD", "#D4D4D5", "#BCBCBD", "#288FD1"}},
        StyleCase{"other_bits_ignored", 1u | 16u | 0x80000000u, kFourIds, {"#BCBCBD", "#D4D4D5", "#BCBCBD"}}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
