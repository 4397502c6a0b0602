// The fixture of the preference repository suites: a configuration folder
// of the test's own, and ways to see the file as the next session or
// another process does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ZORCheckLogCapture.h"
#include "ZORSysPreferenceRepository.h"
#include "ZORTestEnvironment.h"

namespace ZORPreferenceTest {
namespace fs = std::filesystem;

constexpr const char* kName = "ElectricalCommonUIPreference";

// Each test has a configuration folder of its own; ReadBack sees the saved
// file through a repository that has never been used, as the next session
// would.
class PreferenceRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override { UseConfigFolder("config"); }

  void UseConfigFolder(const std::string& i_name) {
    _env.Set("XDG_CONFIG_HOME", _root / i_name);
    _sessions = 0;
  }
  ZORSysPreferenceRepository* Repository() { return ZORSysPreferenceRepository::GetPreferenceRepository(kName); }
  std::string Folder() const { return _root / "config" + "/ZORPlatform"; }
  std::string File() const { return Folder() + "/" + kName + ".prefs"; }

  // The saved file as a new session reads it.
  ZORSysPreferenceRepository* ReadBack() { return ReadBackFrom(File()); }
  ZORSysPreferenceRepository* ReadBackFrom(const std::string& i_file) {
    const std::string session = _root / ("session" + std::to_string(++_sessions));
    fs::create_directories(session + "/ZORPlatform");
    fs::copy_file(i_file, session + "/ZORPlatform/" + kName + ".prefs");
    ZOREnvironmentGuard env;
    env.Set("XDG_CONFIG_HOME", session);
    return Repository();
  }
  // What another process saved: a repository of another folder writes the
  // values, and its file replaces this folder's one.
  void AnotherProcessSaves(const std::vector<std::pair<std::string, int>>& i_values) {
    const std::string other = _root / ("other" + std::to_string(++_sessions));
    {
      ZOREnvironmentGuard env;
      env.Set("XDG_CONFIG_HOME", other);
      fs::create_directories(other + "/ZORPlatform");
      if (fs::exists(File())) fs::copy_file(File(), other + "/ZORPlatform/" + kName + ".prefs");
      ZORSysPreferenceRepository* repository = Repository();
      for (const auto& [key, value] : i_values) repository->WritePreference(key, &value, 1);
      ASSERT_EQ(repository->SaveRepository(), S_OK);
    }
    fs::copy_file(other + "/ZORPlatform/" + kName + ".prefs", File(), fs::copy_options::overwrite_existing);
  }
  static int Read(ZORSysPreferenceRepository* i_repository, const std::string& i_key) {
    int value = -1;
    i_repository->ReadPreference(i_key, &value, 1);
    return value;
  }
  static void Write(ZORSysPreferenceRepository* i_repository, const std::string& i_key, int i_value) {
    ASSERT_EQ(i_repository->WritePreference(i_key, &i_value, 1), S_OK);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> SetAsideFiles() const {
    std::vector<std::string> names;
    for (const auto& name : FolderEntries())
      if (name.rfind(std::string(kName) + ".prefs.damaged-", 0) == 0) names.push_back(name);
    return names;
  }

  ZORTemporaryFolder _root;
  ZOREnvironmentGuard _env;
  ZORCheckLogCapture _checks;
  int _sessions = 0;
};

}  // namespace ZORPreferenceTest
