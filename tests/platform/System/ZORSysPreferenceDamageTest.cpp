/*
 * Damages preference files or blocks access to them, then checks that no user data is lost and
 * that the trouble is reported. A damaged file is moved aside and a new one is saved in its place;
 * a file that cannot be read or moved aside stays where it is and the save fails. After the failed
 * saves that look at it, the repository still counts its changes as unsaved, so a later save can
 * write them. Most tests save a good file first, then cause the fault, then compare the bytes on
 * disk and the text of the reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORCheckLog.h"
#include "ZORFileFaults.h"
#include "ZORSysPreferenceRepositorySeam.h"
#include "ZORSysPreferenceTestSupport.h"

namespace {
using namespace ZORPreferenceTest;

// The damage function turns the saved text into the damaged one. The problem is the exact reason
// expected between the parentheses of the report.
struct DamageCase {
  const char* name;
  std::string (*damage)(const std::string& i_saved);
  const char* problem;
};
void PrintTo(const DamageCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class PreferenceDamageTest : public PreferenceRepositoryTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  // A file as the repository writes it.
  std::string SavedFileText() {
    // The table below depends on these two entries: it looks for "= 1", " = 0" and "End 2" in the
    // saved text, so a change of values or of their number here has to be carried over there.
    Write(Repository(), "ShowSegmentFillingRatioFilter", 1);
    Write(Repository(), "ShowWireFilter", 0);
    EXPECT_EQ(Repository()->SaveRepository(), S_OK);
    return ZORReadWholeFile(File());
  }
};

// Given a saved file that is then damaged, the next session reports it,
// sets it aside unchanged, starts without values, and saves a new file
// without touching the one set aside.
TEST_P(PreferenceDamageTest, a_damaged_file_is_reported_set_aside_and_never_overwritten) {
  const std::string damaged = GetParam().damage(SavedFileText());
  ZORWriteWholeFile(File(), damaged);
  // Drops whatever the set-up reported, so that the report found below can only come from reading
  // the damaged file.
  ZORCheckLog::Clear();

  ZORSysPreferenceRepository* next = ReadBack();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(_checks.Reported().find(std::string("is damaged (") + GetParam().problem + "); it is set aside as "),
            std::string::npos)
      << _checks.Reported();
  // The saved value was 1, so -1 shows that no part of the damaged file was used, not even entries
  // that were still readable.
  EXPECT_EQ(Read(next, "ShowSegmentFillingRatioFilter"), -1);
  Write(next, "ShowWireFilter", 1);
  ASSERT_EQ(next->SaveRepository(), S_OK);

  // The folder is derived from the repository that did the reading, so the search looks where that
  // repository puts its files.
  const std::string folder = fs::path(ZORSysPreferenceRepositorySeam::GetFilePath(*next)).parent_path();
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".prefs.damaged-") != std::string::npos) aside.push_back(entry.path());
  // Exactly one file may be set aside. A second one would mean that the save took the already
  // handled damage for new damage.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ZORReadWholeFile(aside.front()), damaged);
  EXPECT_EQ(Read(ReadBackFrom(ZORSysPreferenceRepositorySeam::GetFilePath(*next)), "ShowWireFilter"), 1);
}

// Changes the first occurrence only. The old text must be present: otherwise find gives npos and
// std::string::replace throws.
std::string Replace(std::string i_text, const std::string& i_old, const std::string& i_new) {
  i_text.replace(i_text.find(i_old), i_old.size(), i_new);
  return i_text;
}

// Three rows expect "truncated" for one shared reason: cut in half, without its End line, or with
// "Extra = 1" after it, the text no longer finishes with the End line. Changing "End 2" to "End 3"
// leaves the entries intact, so the reported problem is their number and not the checksum.
INSTANTIATE_TEST_SUITE_P(
    Damage, PreferenceDamageTest,
    ::testing::Values(DamageCase{"cut_in_the_middle", [](const std::string& s) { return s.substr(0, s.size() / 2); },
                                 "the file is truncated"},
                      DamageCase{"last_line_lost", [](const std::string& s) { return s.substr(0, s.rfind("End")); },
                                 "the file is truncated"},
                      DamageCase{"a_value_changed", [](const std::string& s) { return Replace(s, "= 1", "= 7"); },
                                 "the checksum does not match the content"},
                      DamageCase{"a_line_broken", [](const std::string& s) { return Replace(s, " = 0", " : 0"); },
                                 "the checksum does not match the content"},
                      DamageCase{"an_entry_too_many", [](const std::string& s) { return Replace(s, "End 2", "End 3"); },
                                 "the number of entries does not match"},
                      DamageCase{"text_after_the_end", [](const std::string& s) { return s + "Extra = 1\n"; },
                                 "the file is truncated"},
                      DamageCase{"empty", [](const std::string&) { return std::string(); }, "the file is empty"},
                      DamageCase{"another_kind_of_file", [](const std::string&) { return std::string("<xml/>\n"); },
                                 "the file does not start as a preference file"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The repository has already read a good file, so the damage can only be noticed when the save
// looks at the file again. The text written here lacks the End line, which is why it counts as
// truncated.
TEST_F(PreferenceRepositoryTest, damage_that_appears_after_the_file_was_read_is_set_aside_by_the_save) {
  ZORSysPreferenceRepository* repository = Repository();
  Write(repository, "Kept", 1);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  ZORWriteWholeFile(File(), "ZORPreferences 1\nKept = 1\n");  // another writer died half-way
  Write(repository, "Mine", 1);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  EXPECT_NE(_checks.Reported().find("is damaged (the file is truncated); it is set aside"), std::string::npos);
  ASSERT_EQ(SetAsideFiles().size(), 1u);
  EXPECT_EQ(ZORReadWholeFile(Folder() + "/" + SetAsideFiles().front()), "ZORPreferences 1\nKept = 1\n");
  EXPECT_EQ(Read(ReadBack(), "Mine"), 1);
}

// The trouble is reported twice, once when the repository is obtained and once by the save, which
// refuses to put a file in place of something it could not read.
TEST_F(PreferenceRepositoryTest, a_file_that_cannot_be_read_is_never_replaced) {
  fs::create_directories(File());  // a folder where the file should be
  ZORSysPreferenceRepository* repository = Repository();
  EXPECT_NE(_checks.Reported().find("cannot be read"), std::string::npos) << _checks.Reported();
  Write(repository, "Mine", 1);
  EXPECT_EQ(repository->SaveRepository(), E_FAIL);
  EXPECT_NE(_checks.Reported().find("cannot be read, so it is not replaced"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_TRUE(ZORSysPreferenceRepositorySeam::HasUnsavedChanges(*repository));
}

TEST_F(PreferenceRepositoryTest, a_read_only_folder_fails_the_save_with_a_report_and_keeps_the_file_and_the_changes) {
  ZORSysPreferenceRepository* repository = Repository();
  Write(repository, "Filter", 1);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  // Kept to prove that the failed save leaves the old file byte for byte as it was.
  const std::string before = ZORReadWholeFile(File());
  ZORReadOnlyFolder readOnly(Folder());
  if (!readOnly.Usable()) GTEST_SKIP() << "this file system cannot make a folder read-only";

  Write(repository, "Filter", 0);
  EXPECT_EQ(repository->SaveRepository(), E_FAIL);
  EXPECT_NE(_checks.Reported().find(kName), std::string::npos) << _checks.Reported();
  EXPECT_EQ(ZORReadWholeFile(File()), before);
  EXPECT_TRUE(ZORSysPreferenceRepositorySeam::HasUnsavedChanges(*repository));

  // The folder must be writable again before the second save, which succeeds without another Write
  // and so proves that the value 0 was still pending.
  readOnly.Restore();
  ASSERT_EQ(repository->SaveRepository(), S_OK);  // the change was kept for the next save
  EXPECT_EQ(Read(ReadBack(), "Filter"), 0);
}

TEST_F(PreferenceRepositoryTest, a_damaged_file_that_cannot_be_set_aside_is_left_and_not_replaced) {
  fs::create_directories(Folder());
  ZORWriteWholeFile(File(), "ZORPreferences 1\nhalf");
  // The lock file is made beforehand because it could not be created once the folder is read-only.
  // With it in place the save gets as far as the attempt to set the damaged file aside, the step
  // under test.
  ZORWriteWholeFile(File() + ".lock", "");
  ZORReadOnlyFolder readOnly(Folder());
  if (!readOnly.Usable()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  ZORSysPreferenceRepository* repository = Repository();
  Write(repository, "Mine", 1);
  EXPECT_EQ(repository->SaveRepository(), E_FAIL);
  EXPECT_NE(_checks.Reported().find("cannot be set aside, so it is not replaced"), std::string::npos)
      << _checks.Reported();
  EXPECT_EQ(ZORReadWholeFile(File()), "ZORPreferences 1\nhalf");
}

TEST_F(PreferenceRepositoryTest, a_full_disk_fails_the_save_with_a_report_and_leaves_nothing_half_written) {
  ZORSysPreferenceRepository* repository = Repository();
  Write(repository, "Filter", 1);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  const std::string before = ZORReadWholeFile(File());
  // The listing is compared after the failed save, so a temporary file left behind would show up
  // as an extra entry.
  const auto entries = FolderEntries();
  Write(repository, "A key long enough that the new file cannot fit the room left", 1);
  HRESULT saved = S_OK;
  {
    // The limit equals the size of the old file, and the long key makes the new content larger, so
    // writing fails part of the way. The inner scope lifts the limit before the checks, and saved
    // is declared outside so that the result outlives it.
    ZORScopedFileSizeLimit full(before.size());
    ASSERT_TRUE(full.Applied());
    saved = repository->SaveRepository();
  }
  EXPECT_EQ(saved, E_FAIL);
  EXPECT_NE(_checks.Reported().find("the preferences cannot be saved to " + File()), std::string::npos)
      << _checks.Reported();
  EXPECT_EQ(ZORReadWholeFile(File()), before);
  EXPECT_EQ(FolderEntries(), entries);
  EXPECT_TRUE(ZORSysPreferenceRepositorySeam::HasUnsavedChanges(*repository));
}
}  // namespace
