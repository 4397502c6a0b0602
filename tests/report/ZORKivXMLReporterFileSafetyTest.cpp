#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "ZORChildProcess.h"
#include "ZORErrnoResult.h"
#include "ZORKivReportTestSupport.h"
#include "ZORStringViews.h"

namespace {

struct stat StatusOf(const std::string& i_path) {
  struct stat info {};
  ::lstat(i_path.c_str(), &info);
  return info;
}

ZORKivTestTableProvider_var SmallTable() { return ZORKivMakeTable("safe", {{"a", "b"}}); }

// Reports written where other users may have prepared the ground: links,
// devices, files of other modes, long names.
class ReportFileSafetyTest : public ZORKivReportTest {};

// Given links planted at every name a predictable scheme would use (the
// report path with the process id and a counter), the report never writes
// through them: the file they point to is untouched.
TEST_F(ReportFileSafetyTest, links_planted_beside_the_report_are_never_written_through) {
  ZORTemporaryFolder elsewhere;
  const std::string victim = elsewhere / "victim";
  ZORWriteWholeFile(victim, "precious");
  const std::string pid = std::to_string(::getpid());
  for (int n = 1; n <= 64; ++n)
    ASSERT_EQ(::symlink(victim.c_str(), (_path + ".tmp-" + pid + "-" + std::to_string(n)).c_str()), 0);
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_EQ(ZORReadWholeFile(victim), "precious");
  EXPECT_EQ(ReadBack().Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "safe");
  EXPECT_EQ(_folder.Entries().size(), 64u + 1u);
}

TEST_F(ReportFileSafetyTest, a_link_at_the_path_stays_and_its_target_gets_the_report) {
  ZORTemporaryFolder elsewhere;
  const std::string target = elsewhere / "target.xml";
  ZORWriteWholeFile(target, "old");
  ASSERT_EQ(::symlink(target.c_str(), _path.c_str()), 0);
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_TRUE(S_ISLNK(StatusOf(_path).st_mode));
  EXPECT_EQ(ZORXmlReadBack(target).Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "safe");
  EXPECT_EQ(elsewhere.Entries(), (std::vector<std::string>{"target.xml"}));
}

TEST_F(ReportFileSafetyTest, a_report_written_again_keeps_the_mode_of_the_file) {
  ZORWriteWholeFile(_path, "old");
  ASSERT_EQ(::chmod(_path.c_str(), 0600), 0);
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_EQ(StatusOf(_path).st_mode & 07777, 0600u);
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_EQ(StatusOf(_path).st_mode & 07777, 0600u);
}

// Devices made in the test folder like /dev/null and /dev/full.
TEST_F(ReportFileSafetyTest, a_device_is_written_in_place) {
  _path = ZORMakeCharacterDevice(_folder / "null", 1, 3);
  const std::string full = ZORMakeCharacterDevice(_folder / "full", 1, 7);
  if (_path.empty() || full.empty()) GTEST_SKIP() << "device nodes cannot be made here";
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_TRUE(S_ISCHR(StatusOf(_path).st_mode));
  _path = full;
  EXPECT_EQ(Write(0, SmallTable().get()), ZORResultFromErrno(ENOSPC)) << "the host's output says why";
  EXPECT_TRUE(S_ISCHR(StatusOf(full).st_mode));
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"full", "null"}));
}

TEST_F(ReportFileSafetyTest, a_fifo_is_written_in_place_for_its_reader) {
  _path = _folder / "pipe.xml";
  ASSERT_EQ(::mkfifo(_path.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ZORReadWholeFile(_path); });
  const HRESULT written = Write(0, SmallTable().get());
  reader.join();
  EXPECT_EQ(written, S_OK);
  EXPECT_TRUE(S_ISFIFO(StatusOf(_path).st_mode));
  EXPECT_NE(received.find("<Worksheet ss:Name=\"safe\">"), std::string::npos) << received.substr(0, 200);
  EXPECT_EQ(received.substr(received.size() - 12), "</Workbook>\n");
}

// Given a FIFO that nobody reads, the report does not wait for a reader
// for ever: it fails within seconds with ENXIO, and the FIFO stays.
TEST_F(ReportFileSafetyTest, a_fifo_that_nobody_reads_fails_instead_of_waiting) {
  _path = _folder / "pipe.xml";
  ASSERT_EQ(::mkfifo(_path.c_str(), 0600), 0);
  const ZORChildOutcome outcome = ZORRunInChild(
      [this] { return Write(0, SmallTable().get()) == ZORKivXMLReporter::SystemErrorResult(ENXIO) ? 0 : 1; }, 10);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.Describe();
  EXPECT_TRUE(S_ISFIFO(StatusOf(_path).st_mode));
  EXPECT_EQ(_folder.Entries(), std::vector<std::string>{"pipe.xml"});
}

// Given another user's FIFO in a sticky world-writable folder (as /tmp
// is), the report refuses it before opening it: the kernel's rule for
// FIFOs in shared folders.
TEST_F(ReportFileSafetyTest, another_users_fifo_in_a_shared_folder_is_refused) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user can be made only by root";
  const std::string shared = _folder / "shared";
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  _path = shared + "/pipe.xml";
  ASSERT_EQ(::mkfifo(_path.c_str(), 0666), 0);
  ASSERT_EQ(::chown(_path.c_str(), 54321, 54321), 0);
  EXPECT_EQ(Write(0, SmallTable().get()), ZORKivXMLReporter::SystemErrorResult(EACCES));
  ASSERT_EQ(::chown(_path.c_str(), 0, 0), 0);  // the folder's owner's: allowed, and nobody reads it
  EXPECT_EQ(Write(0, SmallTable().get()), ZORKivXMLReporter::SystemErrorResult(ENXIO));
}

TEST_F(ReportFileSafetyTest, a_name_of_250_characters_is_written) {
  _path = _folder / (std::string(246, 'r') + ".xml");
  ASSERT_EQ(Write(0, SmallTable().get()), S_OK);
  EXPECT_EQ(ReadBack().Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "safe");
  EXPECT_EQ(_folder.Entries().size(), 1u);
}

class ReportNameTest : public ZORKivFixedClockReportTest {};

// Two callers in one second, neither having written yet, get two names;
// each is reserved by an empty file that its report then replaces.
TEST_F(ReportNameTest, a_new_report_name_is_reserved_until_the_report_replaces_it) {
  const std::string first = ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0));
  const std::string second = ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0));
  EXPECT_EQ(first, _folder / "Cables_20240131_154502.xml");
  EXPECT_EQ(second, _folder / "Cables_20240131_154502_2.xml");
  EXPECT_EQ(ZORReadWholeFile(first), "");
  EXPECT_EQ(StatusOf(second).st_size, 0);
  ZORIKivUIReportDataProvider_var provider(SmallTable().get());
  ASSERT_EQ(ZORKivXMLReporter::Report(ZORUnicodeString(second), 0, provider), S_OK);
  EXPECT_EQ(ZORXmlReadBack(second).Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "safe");
  EXPECT_EQ(_folder.Entries(),
            (std::vector<std::string>{"Cables_20240131_154502.xml", "Cables_20240131_154502_2.xml"}));
}

TEST_F(ReportNameTest, a_name_in_a_folder_that_cannot_take_it_is_given_unreserved) {
  _env.Set("TMPDIR", _folder / "missing");
  EXPECT_EQ(ZORUtf8(ZORKivXMLReporter::GetFilePath("Cables", 0)), _folder / "missing/Cables_20240131_154502.xml");
  EXPECT_TRUE(_folder.Entries().empty());
}

struct NameCase {
  const char* name;
  const char* logName;  // null: unset
  const char* baseName;
  const char* expected;  // the file name in the folder
};
// Shown by its row name in test listings.
void PrintTo(const NameCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportNameStaysInFolderTest : public ReportNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ReportNameStaysInFolderTest, separators_and_parent_steps_become_underscores) {
  if (GetParam().logName) {
    _env.Set("WEV_TOJ_OUT", _folder.Path());
    _env.Set("TOJ_LOG_NAME", GetParam().logName);
  }
  const std::string path = ZORUtf8(ZORKivXMLReporter::GetFilePath(GetParam().baseName, 3));
  EXPECT_EQ(path, _folder / GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportNameStaysInFolderTest,
    ::testing::Values(NameCase{"log_name_climbs_out", "../../etc/x", "B", "____etc_x_B_EXPORT_3.xml"},
                      NameCase{"log_name_is_absolute", "/tmp/x", "B", "_tmp_x_B_EXPORT_3.xml"},
                      NameCase{"base_name_with_folders", "L", "a/b\\c", "L_a_b_c_EXPORT_3.xml"},
                      NameCase{"base_name_of_dots", "L", "...", "L__._EXPORT_3.xml"},
                      NameCase{"dots_inside_a_word_stay_when_single", "L", "v1.2", "L_v1.2_EXPORT_3.xml"},
                      NameCase{"interactive_base_name_climbs_out", nullptr, "../../x", "____x_20240131_154502.xml"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

struct LongNameCase {
  const char* name;
  std::string logName;  // empty: interactive
  std::string baseName;
  std::string expected;  // the file name in the folder
};
// Shown by its row name in test listings.
void PrintTo(const LongNameCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportLongNameTest : public ReportNameTest, public ::testing::WithParamInterface<LongNameCase> {};

// Given a base name too long for a file name once the time (or the log
// name and the number) is added, the base name is cut, never inside a
// character, so that the whole name fits the folder's 255 bytes, and the
// report is written under it.
TEST_P(ReportLongNameTest, the_base_name_is_cut_to_fit_and_the_report_is_written) {
  const LongNameCase& c = GetParam();
  if (!c.logName.empty()) {
    _env.Set("WEV_TOJ_OUT", _folder.Path());
    _env.Set("TOJ_LOG_NAME", c.logName);
  }
  const std::string path = ZORKivXMLReporter::GetFilePath(ZORUnicodeString(c.baseName.c_str()), 12).ConvertToChar();
  EXPECT_EQ(path, _folder / c.expected);
  ZORIKivUIReportDataProvider_var provider(SmallTable().get());
  EXPECT_EQ(ZORKivXMLReporter::Report(ZORUnicodeString(path.c_str()), 0, provider), S_OK);
  EXPECT_EQ(ZORXmlReadBack(path).Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "safe");
}

const std::string kTime = "_20240131_154502";
const std::string kE = "\xC3\xA9";  // two bytes, one character

INSTANTIATE_TEST_SUITE_P(
    Names, ReportLongNameTest,
    ::testing::Values(
        // 229 bytes of base, 16 of time, 6 kept for "_2".. and 4 of ".xml".
        LongNameCase{"interactive_of_229_bytes_stays_whole", "", std::string(229, 'c'),
                     std::string(229, 'c') + kTime + ".xml"},
        LongNameCase{"interactive_of_236_bytes", "", std::string(236, 'c'), std::string(229, 'c') + kTime + ".xml"},
        LongNameCase{"interactive_of_400_bytes", "", std::string(400, 'c'), std::string(229, 'c') + kTime + ".xml"},
        LongNameCase{"interactive_not_cut_inside_a_character", "",
                     std::string(2, 'c') +
                         [] {
                           std::string e;
                           for (int i = 0; i < 150; ++i) e += kE;
                           return e;
                         }(),
                     std::string(2, 'c') +
                         [] {
                           std::string e;
                           for (int i = 0; i < 113; ++i) e += kE;
                           return e;
                         }() +
                         kTime + ".xml"},
        // "L_" 2, then the base, "_EXPORT_12.xml" 14: 239 bytes of base.
        LongNameCase{"unattended_of_300_bytes", "L", std::string(300, 'b'),
                     "L_" + std::string(239, 'b') + "_EXPORT_12.xml"},
        LongNameCase{"unattended_with_a_log_name_too_long", std::string(300, 'l'), "base",
                     std::string(240, 'l') + "__EXPORT_12.xml"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
