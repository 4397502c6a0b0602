/*
 * Checks the calls around writing a report: how GetFilePath chooses a name, how Launch hands a
 * path to the shell, and when Report refuses to write. Setting WEV_TOJ_OUT switches to unattended
 * mode, where names carry a number and Launch opens nothing; otherwise names carry the clock time.
 * The results depend on process-wide state (environment, clock, report counter, shell opener) that
 * the fixtures prepare, and the order of calls within a test matters where the counter or existing
 * files decide the name.
 */
#include <gtest/gtest.h>

#include "ZORKivReportTestSupport.h"
#include "ZORShellSeams.h"
#include "ZORStringViews.h"

namespace {

class FilePathTest : public ZORKivFixedClockReportTest {};

TEST_F(FilePathTest, interactive_name_is_base_name_and_time_in_the_temporary_folder) {
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0)), _folder / "Cables_20240131_154502.xml");
  // An empty base name falls back to ElectricalReport, and the number 7 has no part in an
  // interactive name.
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("", 7)), _folder / "ElectricalReport_20240131_154502.xml");
}

// Two reports in one second would otherwise overwrite each other.
TEST_F(FilePathTest, interactive_name_is_never_that_of_an_existing_file) {
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const ZORUnicodeString path = ZORKivXMLReporter::GetFilePath("Cables", 0);
    // The extra 1 drops the slash after the folder, leaving the bare file name.
    names.push_back(ZORUtf8(path).substr(_folder.Path().size() + 1));
    ZORIKivUIReportDataProvider_var provider(ZORKivMakeTable("t", {{"a"}}).get());
    ASSERT_EQ(ZORKivXMLReporter::Report(path, 0, provider), S_OK);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Cables_20240131_154502.xml", "Cables_20240131_154502_2.xml",
                                             "Cables_20240131_154502_3.xml"}));
  // Three rounds leave exactly three files, so neither choosing a name nor writing a report leaves
  // anything else behind.
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"Cables_20240131_154502.xml", "Cables_20240131_154502_2.xml",
                                                         "Cables_20240131_154502_3.xml"}));
}

// Unattended runs; the fixture starts each test with the counter at 0.
TEST_F(FilePathTest, unattended_names_are_numbered_by_the_report_counter) {
  ZORTemporaryFolder out;
  _env.Set("WEV_TOJ_OUT", out.Path());
  _env.Set("TOJ_LOG_NAME", "Run7");
  const std::string prefix = out / "Run7_Cables_EXPORT_";
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0)), prefix + "1.xml");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0)), prefix + "2.xml");
  // Zero or a negative number takes the next counter value, so -3 gives 3. A positive number is
  // used as given and does not move the counter, which is why 5 is followed by 4.
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", -3)), prefix + "3.xml");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 5)), prefix + "5.xml");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0)), prefix + "4.xml");
  _env.Unset("TOJ_LOG_NAME");
  // An empty log name and an empty base name still keep their underscores, hence the two leading
  // ones; the interactive fallback name is not used here.
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("", 9)), out / "__EXPORT_9.xml");
}

// An output variable set to nothing names the current folder, never the
// root; a folder written with its trailing slash gets no second one.
TEST_F(FilePathTest, unattended_folder_joins_the_name_with_one_slash) {
  _env.Set("TOJ_LOG_NAME", "Run7");
  // Set but empty still counts as unattended: the result is a numbered name with no folder and no
  // slash before it.
  _env.Set("WEV_TOJ_OUT", "");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 4)), "Run7_Cables_EXPORT_4.xml");
  ZORTemporaryFolder out;
  _env.Set("WEV_TOJ_OUT", out.Path() + "/");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 4)), out / "Run7_Cables_EXPORT_4.xml");
}

// A host that reloads the library's state numbers its reports from 1 again.
TEST_F(FilePathTest, a_reset_counter_numbers_the_next_report_one) {
  ZORTemporaryFolder out;
  _env.Set("WEV_TOJ_OUT", out.Path());
  _env.Set("TOJ_LOG_NAME", "L");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("B", 0)), out / "L_B_EXPORT_1.xml");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("B", 0)), out / "L_B_EXPORT_2.xml");
  ZORKivXMLReporter::ResetReportCounter();
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("B", 0)), out / "L_B_EXPORT_1.xml");
}

// Replaces the shell's opener with one that records each path and returns _answer. The opener
// captures this fixture, so the destructor must take it out again; otherwise a later Launch in the
// process would call into a destroyed object.
class LaunchTest : public ZORKivReportTest {
 protected:
  LaunchTest() {
    ZORShellSetOpener([this](const char* i_path) -> std::intptr_t {
      // Stored as a string, so the record does not depend on how long the caller's pointer stays
      // valid.
      _opened.push_back(i_path);
      return _answer;
    });
  }
  ~LaunchTest() override { ZORShellSetOpener({}); }
  std::vector<std::string> _opened;
  std::intptr_t _answer = 42;
};

TEST_F(LaunchTest, opens_the_path_and_passes_the_answer_on) {
  EXPECT_EQ(ZORKivXMLReporter::Launch("/tmp/r.xml"), 42);
  // Launch does not interpret the opener's answer: 2 comes back just as 42 does.
  _answer = 2;
  EXPECT_EQ(ZORKivXMLReporter::Launch("/tmp/missing handler.xml"), 2);
  EXPECT_EQ(_opened, (std::vector<std::string>{"/tmp/r.xml", "/tmp/missing handler.xml"}));
}

// What the shell's open action receives, as the stand-in's shell hands it
// to its opener (converted back from UTF-16).
TEST_F(LaunchTest, a_network_path_goes_with_backslashes_and_every_character_arrives) {
  EXPECT_EQ(ZORKivXMLReporter::Launch("//server/share/r.xml"), 42);
  EXPECT_EQ(ZORKivXMLReporter::Launch("//"), 42);  // two characters only: as it is
  EXPECT_EQ(ZORKivXMLReporter::Launch("/tmp/r\xC3\xA9sum\xC3\xA9 \xF0\x9F\x94\x8C.xml"), 42);
  EXPECT_EQ(ZORKivXMLReporter::Launch("/tmp/bad\xFF.xml"), 42);
  // Only the two leading slashes of the network path turn into backslashes; the later ones stay.
  // The byte FF is not valid UTF-8 and arrives as the replacement character U+FFFD, which is EF BF
  // BD in UTF-8.
  EXPECT_EQ(_opened,
            (std::vector<std::string>{"\\\\server/share/r.xml", "//", "/tmp/r\xC3\xA9sum\xC3\xA9 \xF0\x9F\x94\x8C.xml",
                                      "/tmp/bad\xEF\xBF\xBD.xml"}));
}

TEST_F(LaunchTest, opens_nothing_in_unattended_mode) {
  _env.Set("WEV_TOJ_OUT", _folder.Path());
  // The result is 0 although _answer is 42, since the opener is not called at all.
  EXPECT_EQ(ZORKivXMLReporter::Launch("/tmp/r.xml"), 0);
  EXPECT_TRUE(_opened.empty());
}

class ReportEntryTest : public ZORKivReportTest {};

TEST_F(ReportEntryTest, a_null_provider_or_an_empty_path_writes_nothing) {
  ZORIKivUIReportDataProvider_var none;
  EXPECT_EQ(ZORKivXMLReporter::Report(ZORUnicodeString(_path), 0, none), E_FAIL);
  ZORIKivUIReportDataProvider_var provider(ZORKivMakeTable("t", {}).get());
  EXPECT_EQ(ZORKivXMLReporter::Report("", 0, provider), E_FAIL);
  ZORListValZORBaseUnknown_var list;
  EXPECT_EQ(ZORKivXMLReporter::Report("", 0, list), E_FAIL);
  // The null provider came with a usable path in this folder, so a file created before that check
  // would show here.
  EXPECT_TRUE(_folder.Entries().empty());
}

TEST_F(ReportEntryTest, a_report_replaces_the_file_at_its_path_whole) {
  // Far longer than a one-cell report, so old bytes left after the new end would keep the XML from
  // parsing.
  ZORWriteWholeFile(_path, std::string(100000, 'z'));
  ASSERT_EQ(Write(0, ZORKivMakeTable("new", {{"a"}}).get()), S_OK);
  EXPECT_EQ(ReadBack().Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "new");
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"report.xml"}));
}

}  // namespace
