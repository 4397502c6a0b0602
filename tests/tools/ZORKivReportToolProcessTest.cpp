// The built zorkiv-report run as a process, as scripts run it.
#include <gtest/gtest.h>

#include "ZORTestEnvironment.h"
#include "ZORToolProcess.h"
#include "ZORXmlReadBack.h"

namespace {

ZORToolProcessResult RunTool(const ZORTemporaryFolder& i_folder, const std::vector<std::string>& i_arguments) {
  return ZORRunToolProcess(ZORKIV_REPORT_TOOL, i_arguments, i_folder.Path());
}

TEST(ReportToolProcessTest, prints_the_path_alone_and_exits_with_zero) {
  ZORTemporaryFolder folder;
  // The quoted field holds a line break, so this single record spreads over two sheet rows: row 2
  // has x and 2, and row 3 has the y checked at the end.
  ZORWriteWholeFile(folder / "in.csv", "a,b\n\"x\ny\",2\n");
  const ZORToolProcessResult result = RunTool(folder, {"-o", folder / "out.xml", folder / "in.csv"});
  EXPECT_EQ(result.status, 0);
  // The comparison is exact, so a script can take standard output as the path once the line break
  // is cut off.
  EXPECT_EQ(result.out, folder / "out.xml" + "\n");
  EXPECT_EQ(result.err, "");
  ZORXmlReadBack doc(folder / "out.xml");
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/ss:Table/ss:Row[3]/ss:Cell/ss:Data"), "y");
}

// An option error must leave standard output empty, so that a caller never takes the message for a
// path.
TEST(ReportToolProcessTest, a_usage_error_gives_status_two_and_one_line) {
  ZORTemporaryFolder folder;
  const ZORToolProcessResult result = RunTool(folder, {"--bogus"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "zorkiv-report: unknown option '--bogus' (try --help)\n");
}

}  // namespace
