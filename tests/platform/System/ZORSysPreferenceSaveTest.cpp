// What a save of the preferences leaves in the folder: a file that is the
// user's alone whatever mode it had, and none of the temporary files that
// killed saves left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "ZORAtomicFile.h"
#include "ZORCheckLog.h"
#include "ZORChildProcess.h"
#include "ZORSysPreferenceTestSupport.h"

namespace {
using namespace ZORPreferenceTest;

mode_t ModeOf(const std::string& i_path) {
  struct stat info {};
  ::stat(i_path.c_str(), &info);
  return info.st_mode & 07777;
}

std::size_t Count(const std::string& i_text, const std::string& i_part) {
  std::size_t count = 0;
  for (std::size_t at = i_text.find(i_part); at != std::string::npos; at = i_text.find(i_part, at + 1)) ++count;
  return count;
}

struct ModeCase {
  const char* name;
  mode_t before;
  bool reported;
};
// Shown by its row name in test listings.
void PrintTo(const ModeCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class PreferenceModeTest : public PreferenceRepositoryTest, public ::testing::WithParamInterface<ModeCase> {};

// Given a preference file that others may read or change, the next save
// makes it the user's alone and says so once; later saves say nothing.
TEST_P(PreferenceModeTest, a_save_leaves_the_file_private_and_tells_a_loosened_one_once) {
  Write(Repository(), "ShowWireFilter", 1);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  ASSERT_EQ(::chmod(File().c_str(), GetParam().before), 0);
  ZORCheckLog::Clear();
  Write(Repository(), "ShowWireFilter", 0);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  Write(Repository(), "ShowWireFilter", 1);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  EXPECT_EQ(ModeOf(File()), 0600u);
  const std::string reported = _checks.Reported();
  EXPECT_EQ(Count(reported, "was open to other users"), GetParam().reported ? 1u : 0u) << reported;
}

INSTANTIATE_TEST_SUITE_P(Modes, PreferenceModeTest,
                         ::testing::Values(ModeCase{"writable_by_all", 0666, true},
                                           ModeCase{"readable_by_the_group", 0640, true},
                                           ModeCase{"private_already", 0600, false},
                                           ModeCase{"read_only_for_the_user", 0400, false}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

void Age(const std::string& i_path, int i_minutes) {
  const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(i_minutes) * 60;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ::utimensat(AT_FDCWD, i_path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

std::vector<std::string> Temporaries(const std::vector<std::string>& i_names) {
  std::vector<std::string> temporaries;
  for (const std::string& name : i_names)
    if (name.rfind(".zor-", 0) == 0) temporaries.push_back(name);
  return temporaries;
}

// Given the temporary file of a save killed with SIGKILL ten minutes ago,
// a young one, and that of a save still writing, the next save removes
// the killed one's only.
TEST_F(PreferenceRepositoryTest, a_save_removes_what_a_killed_save_left_and_nothing_else) {
  Write(Repository(), "ShowWireFilter", 1);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  const auto killedSave = [this] {
    ZORAtomicFile file;
    file.Open(File(), ZORAtomicFile::Durability::Flushed, 0600);
    file.Write("ZORPreferences 1\nShow", 21);
    ::raise(SIGKILL);
    return 0;
  };
  ASSERT_EQ(ZORRunInChild(killedSave).signal, SIGKILL);
  const std::vector<std::string> killed = Temporaries(FolderEntries());
  ASSERT_EQ(killed.size(), 1u);
  Age(Folder() + "/" + killed.front(), 11);
  ASSERT_EQ(ZORRunInChild(killedSave).signal, SIGKILL);
  std::vector<std::string> young = Temporaries(FolderEntries());
  std::erase(young, killed.front());
  ASSERT_EQ(young.size(), 1u);
  ZORAtomicFile writing;  // a save of another process, slow but alive
  ASSERT_EQ(writing.Open(File(), ZORAtomicFile::Durability::Flushed, 0600), 0);
  Age(writing.TemporaryPath(), 11);

  Write(Repository(), "ShowWireFilter", 0);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  const std::vector<std::string> left = Temporaries(FolderEntries());
  EXPECT_EQ(std::count(left.begin(), left.end(), killed.front()), 0) << "the killed save's";
  EXPECT_EQ(std::count(left.begin(), left.end(), young.front()), 1) << "a young one";
  EXPECT_EQ(left.size(), 2u) << "the living save's stays";
  writing.Discard();
  EXPECT_EQ(Read(ReadBack(), "ShowWireFilter"), 0);
}

}  // namespace
