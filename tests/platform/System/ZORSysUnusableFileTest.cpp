// What a host application finds at its preference file's or its settings
// file's path when someone (another program, an unlucky user) put there
// something that is no file of theirs: a FIFO, an endless device, a huge
// sparse file. The application must neither wait for ever nor run out of
// memory: each case runs in a child process under a watchdog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ZORChildProcess.h"
#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingServices.h"
#include "ZORSysPreferenceTestSupport.h"

namespace {
using namespace ZORPreferenceTest;

struct HazardCase {
  const char* name;
  bool (*make)(const std::string& i_path);
  const char* problem;  // as the preference repository reports it
};
// Shown by its row name in test listings.
void PrintTo(const HazardCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

bool MakeFifo(const std::string& i_path) { return ::mkfifo(i_path.c_str(), 0600) == 0; }
bool MakeEndlessDevice(const std::string& i_path) { return ::symlink("/dev/zero", i_path.c_str()) == 0; }
bool MakeSparseFile(const std::string& i_path) {
  const int file = ::open(i_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool made = file >= 0 && ::ftruncate(file, off_t{8} << 30) == 0;
  if (file >= 0) ::close(file);
  return made;
}

const HazardCase kHazards[] = {
    {"fifo", MakeFifo, "is not a regular file"},
    {"endless_device", MakeEndlessDevice, "is not a regular file"},
    {"sparse_file_of_8_gib", MakeSparseFile, "is larger than 64 MiB"},
};

class UnusableFileTest : public PreferenceRepositoryTest, public ::testing::WithParamInterface<HazardCase> {};

// Given the hazard at the preference file's path, the repository reads
// nothing of it, reports it, sets it aside like a damaged file, and the
// save writes a new file of the user's values.
TEST_P(UnusableFileTest, at_the_preference_path_it_is_set_aside_and_a_save_writes_the_file) {
  fs::create_directories(Folder());
  ASSERT_TRUE(GetParam().make(File()));
  const ZORChildOutcome outcome = ZORRunInChild([this] {
    ZORSysPreferenceRepository* repository = Repository();
    if (!repository) return 10;
    const std::string reported = _checks.Reported();
    if (reported.find(GetParam().problem) == std::string::npos || reported.find("set aside") == std::string::npos)
      return 11;
    const int value = 1;
    repository->WritePreference("ShowWireFilter", &value, 1);
    return repository->SaveRepository() == S_OK ? 0 : 12;
  });
  ASSERT_EQ(outcome.exitCode, 0) << outcome.Describe();
  EXPECT_EQ(Read(ReadBack(), "ShowWireFilter"), 1);
  ASSERT_EQ(SetAsideFiles().size(), 1u);
  struct stat aside {};
  EXPECT_EQ(::lstat((Folder() + "/" + SetAsideFiles().front()).c_str(), &aside), 0);
  EXPECT_FALSE(S_ISREG(aside.st_mode) && aside.st_size == 0) << "the hazard itself is what is set aside";
}

// Given the hazard at the settings file's path, the read fails at once,
// as for a missing file.
TEST_P(UnusableFileTest, at_the_settings_path_the_read_fails_at_once) {
  const std::string path = ZOREsbSettingSeam::GetSettingFilePath("Vorelux");
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(GetParam().make(path));
  const ZORChildOutcome outcome = ZORRunInChild([] {
    int value = -1;
    return ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value) == E_FAIL && value == -1 ? 0 : 1;
  });
  EXPECT_EQ(outcome.exitCode, 0) << outcome.Describe();
}

INSTANTIATE_TEST_SUITE_P(Hazards, UnusableFileTest, ::testing::ValuesIn(kHazards),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
