/*
 * Checks the normal life of a preference repository: values are written to memory, reach the disk
 * on save, and are read back by a repository object of a later session. A save does not simply
 * overwrite the file but merges the keys changed here into what is on disk, under a lock file, so
 * several processes can share it. The remaining tests cover where the file lives, which names and
 * arguments are refused, and which key texts survive the file format. Many of them also expect an
 * empty report log, so a needless report fails them too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZORSysPreferenceRepositorySeam.h"
#include "ZORSysPreferenceTestSupport.h"

namespace {
using namespace ZORPreferenceTest;

TEST_F(PreferenceRepositoryTest, saved_values_are_read_back_by_the_next_session) {
  ZORSysPreferenceRepository* repository = Repository();
  ASSERT_NE(repository, nullptr);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negation would have another type. Together with the largest int it covers the whole range the
  // file must carry.
  const int several[3] = {7, -2147483647 - 1, 2147483647};
  Write(repository, "Filter", 1);
  ASSERT_EQ(repository->WritePreference("Several", several, 3), S_OK);
  EXPECT_TRUE(ZORSysPreferenceRepositorySeam::HasUnsavedChanges(*repository));
  EXPECT_FALSE(fs::exists(File()));  // nothing is written before the save
  ASSERT_EQ(repository->SaveRepository(nullptr), S_OK);
  EXPECT_FALSE(ZORSysPreferenceRepositorySeam::HasUnsavedChanges(*repository));

  ZORSysPreferenceRepository* next = ReadBack();
  // A different object is required: reading from the first one would only show values it still has
  // in memory.
  ASSERT_NE(next, repository);
  EXPECT_EQ(Read(next, "Filter"), 1);
  int values[3] = {};
  ASSERT_EQ(next->ReadPreference("Several", values, 3), S_OK);
  EXPECT_EQ(std::vector<int>(values, values + 3), std::vector<int>(several, several + 3));
  EXPECT_EQ(_checks.Reported(), "");
}

TEST_F(PreferenceRepositoryTest, the_file_and_its_folder_are_the_users_alone_and_no_temporary_file_stays) {
  Write(Repository(), "Filter", 1);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  EXPECT_EQ(ZORSysPreferenceRepositorySeam::GetFilePath(*Repository()), File());
  struct stat info {};
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // The lock file stays next to the preferences after a save; only temporary files have to be
  // gone. The comparison is of the whole listing, so any further entry fails it.
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{std::string(kName) + ".prefs", std::string(kName) + ".prefs.lock"}));
}

TEST_F(PreferenceRepositoryTest, without_xdg_config_home_the_folder_is_in_the_home_config) {
  // The repository is asked for again after each change of the environment, since the folder is
  // worked out from the variables in force at that call.
  _env.Unset("XDG_CONFIG_HOME");
  _env.Set("HOME", _root / "home");
  EXPECT_EQ(ZORSysPreferenceRepositorySeam::GetFilePath(*Repository()),
            _root / "home" + "/.config/ZORPlatform/" + kName + ".prefs");
  _env.Set("XDG_CONFIG_HOME", "relative/config");  // ignored, as the XDG rules ask
  EXPECT_EQ(ZORSysPreferenceRepositorySeam::GetFilePath(*Repository()),
            _root / "home" + "/.config/ZORPlatform/" + kName + ".prefs");
}

struct KeyCase {
  const char* name;
  // A std::string and not a C string, because one key contains a NUL in its middle: "tab", a tab,
  // "bell", a bell character, NUL and "nul" make 13 bytes, and a C string would end after nine.
  std::string key;
};
void PrintTo(const KeyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class PreferenceKeyTest : public PreferenceRepositoryTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PreferenceKeyTest, any_key_text_round_trips_through_the_file) {
  const std::string& key = GetParam().key;
  Write(Repository(), key, 42);
  // A second entry reveals a key that spills over its own line. Written raw, the "new_lines" key
  // would put a line starting with "End 0" into the middle of the file and cut off what follows.
  // In the same way, "%41" would come back as "A" if percent signs were decoded on reading but not
  // escaped on writing.
  Write(Repository(), "neighbour", 5);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  ZORSysPreferenceRepository* next = ReadBack();
  EXPECT_EQ(Read(next, key), 42);
  EXPECT_EQ(Read(next, "neighbour"), 5);
  EXPECT_EQ(_checks.Reported(), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, PreferenceKeyTest,
                         ::testing::Values(KeyCase{"spaces", "Show segment  filling ratio "},
                                           KeyCase{"equals_signs", "a = b=c"},
                                           KeyCase{"new_lines", "line one\nEnd 0 00000000\nline three"},
                                           KeyCase{"percent_escapes", "%41%%20"},
                                           KeyCase{"non_ascii", "Filtre \xC3\xA9l\xC3\xA9ment \xE2\x9C\x93"},
                                           KeyCase{"control_and_nul", std::string("tab\tbell\a\0nul", 13)},
                                           KeyCase{"invalid_utf8", "\xFF\xFE\x80"},
                                           KeyCase{"header_text", "ZORPreferences 1"},
                                           KeyCase{"long", std::string(5000, 'k')}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The start values of -1 show that a failed read leaves the caller's buffer alone. Asking for more
// values than are stored fails as a whole, with no partial result, while asking for fewer gives
// the first ones. An empty key, a null pointer and a count of 0 are invalid arguments, a different
// answer from that for a missing key.
TEST_F(PreferenceRepositoryTest, reads_and_writes_refuse_what_they_cannot_do_and_change_nothing) {
  ZORSysPreferenceRepository* repository = Repository();
  const int pair[2] = {1, 2};
  ASSERT_EQ(repository->WritePreference("pair", pair, 2), S_OK);
  int value = -1;
  EXPECT_EQ(repository->ReadPreference("missing", &value, 1), E_FAIL);
  EXPECT_EQ(value, -1);
  int three[3] = {-1, -1, -1};
  EXPECT_EQ(repository->ReadPreference("pair", three, 3), E_FAIL);
  EXPECT_EQ(three[0], -1);
  EXPECT_EQ(repository->ReadPreference("pair", &value, 1), S_OK);  // the first of two
  EXPECT_EQ(value, 1);
  EXPECT_EQ(repository->ReadPreference("", &value, 1), E_INVALIDARG);
  EXPECT_EQ(repository->ReadPreference("pair", nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(repository->ReadPreference("pair", &value, 0), E_INVALIDARG);
  EXPECT_EQ(repository->WritePreference("", pair, 1), E_INVALIDARG);
  EXPECT_EQ(repository->WritePreference("pair", nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(repository->WritePreference("pair", pair, 0), E_INVALIDARG);
  // A repository saves under its own name only, so another name is refused and not treated as
  // "save as".
  EXPECT_EQ(repository->SaveRepository("AnotherName"), E_INVALIDARG);
  // Reads the pair again after the refused writes: it must still hold 1 and 2.
  EXPECT_EQ(repository->ReadPreference("pair", three, 2), S_OK);
  EXPECT_EQ(three[1], 2);
}

// Callers share one object per name and folder, so their unsaved changes meet in one place. The
// name becomes part of a file name, so names that are empty, mean a folder or contain a slash give
// null.
TEST_F(PreferenceRepositoryTest, one_repository_per_name_and_folder_and_none_for_unusable_names) {
  ZORSysPreferenceRepository* first = Repository();
  EXPECT_EQ(Repository(), first);
  EXPECT_NE(ZORSysPreferenceRepository::GetPreferenceRepository("Other"), first);
  for (const char* name : {"", ".", "..", "a/b", "../escape"})
    EXPECT_EQ(ZORSysPreferenceRepository::GetPreferenceRepository(name), nullptr) << name;
  // The explicit length of 8 keeps the NUL and the text after it in the name. Cut at the NUL it
  // would be the usable name "nul", and the test would check nothing.
  EXPECT_EQ(ZORSysPreferenceRepository::GetPreferenceRepository(ZORString(std::string("nul\0name", 8))), nullptr);
  UseConfigFolder("elsewhere");
  EXPECT_NE(Repository(), first);
}

TEST_F(PreferenceRepositoryTest, a_test_can_remove_the_repositories_for_a_scope) {
  ZORSysPreferenceRepository* repository = Repository();
  {
    // Without a function the provider answers null for the repository asked for. The second one,
    // declared later in the same scope, takes precedence and ignores the name; both end with the
    // scope, in reverse order, and the original repository is found again.
    ZORScopedPreferenceRepositoryProvider none;
    EXPECT_EQ(Repository(), nullptr);
    ZORScopedPreferenceRepositoryProvider fixed([&](const ZORString&) { return repository; });
    EXPECT_EQ(ZORSysPreferenceRepository::GetPreferenceRepository("AnyName"), repository);
  }
  EXPECT_EQ(Repository(), repository);
}

// Only keys written since the last save count as this process's changes. "Shared" was written here
// too, but before the first save, so the other process's 7 stands, while "Mine" was written again
// and becomes 2. The merge also updates memory, so the first repository now knows "Theirs".
TEST_F(PreferenceRepositoryTest, a_save_keeps_what_another_process_saved_meanwhile_and_the_last_writer_wins) {
  ZORSysPreferenceRepository* repository = Repository();
  Write(repository, "Mine", 1);
  Write(repository, "Shared", 1);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  // Given another process that saved after this one had read the file,
  AnotherProcessSaves({{"Theirs", 7}, {"Shared", 7}, {"Mine", 7}});
  // when this one writes one of the keys again and saves,
  Write(repository, "Mine", 2);
  ASSERT_EQ(repository->SaveRepository(), S_OK);
  // then its key wins and the other process's keys are kept, here and in the file.
  ZORSysPreferenceRepository* next = ReadBack();
  EXPECT_EQ(Read(next, "Mine"), 2);
  EXPECT_EQ(Read(next, "Shared"), 7);
  EXPECT_EQ(Read(next, "Theirs"), 7);
  EXPECT_EQ(Read(repository, "Theirs"), 7);
}

// Two processes saving at the same time, each its own keys: the lock makes
// every save merge with the one before it, so no key is lost.
TEST_F(PreferenceRepositoryTest, processes_saving_at_once_lose_none_of_each_others_keys) {
  Write(Repository(), "Start", 1);
  ASSERT_EQ(Repository()->SaveRepository(), S_OK);
  constexpr int kSaves = 40;
  // Saves after each single key to make the two processes collide as often as possible: 40 saves
  // on either side. It stops at the first failed save and reports it through its result, which the
  // child can pass on as an exit status.
  const auto saveMany = [&](const std::string& i_prefix) {
    for (int i = 0; i < kSaves; ++i) {
      const int value = i;
      Repository()->WritePreference(i_prefix + std::to_string(i), &value, 1);
      if (Repository()->SaveRepository() != S_OK) return false;
    }
    return true;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
  // buffered output it inherited from the parent, and does not go on with the rest of the test.
  if (child == 0) ::_exit(saveMany("child") ? 0 : 1);
  // The parent's result is only stored here and checked after waitpid. An assertion at this point
  // could leave the test while the child is still running and writing to the folder.
  const bool parentSaved = saveMany("parent");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(parentSaved);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Reads the file afresh, since the parent's own repository may not have seen the child's last
  // saves. All 81 keys must be there: 40 from either process and "Start".
  ZORSysPreferenceRepository* next = ReadBack();
  for (int i = 0; i < kSaves; ++i) {
    EXPECT_EQ(Read(next, "child" + std::to_string(i)), i);
    EXPECT_EQ(Read(next, "parent" + std::to_string(i)), i);
  }
  EXPECT_EQ(Read(next, "Start"), 1);
}
}  // namespace
