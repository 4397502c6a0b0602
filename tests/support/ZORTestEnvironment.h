// Test helpers for process state: a guard that sets or unsets environment
// variables and restores them, and a temporary folder removed with its
// contents.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

class ZOREnvironmentGuard {
 public:
  ZOREnvironmentGuard() = default;
  ~ZOREnvironmentGuard() {
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }
  ZOREnvironmentGuard(const ZOREnvironmentGuard&) = delete;
  ZOREnvironmentGuard& operator=(const ZOREnvironmentGuard&) = delete;

  void Set(const std::string& i_name, const std::string& i_value) {
    Save(i_name);
    ::setenv(i_name.c_str(), i_value.c_str(), 1);
  }
  void Unset(const std::string& i_name) {
    Save(i_name);
    ::unsetenv(i_name.c_str());
  }

 private:
  void Save(const std::string& i_name) {
    const char* value = std::getenv(i_name.c_str());
    _saved.emplace_back(i_name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

class ZORTemporaryFolder {
 public:
  ZORTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorkiv-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) _path = pattern;
  }
  ~ZORTemporaryFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  ZORTemporaryFolder(const ZORTemporaryFolder&) = delete;
  ZORTemporaryFolder& operator=(const ZORTemporaryFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& i_name) const { return _path + "/" + i_name; }
  // The names of the files in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string _path;
};

// A character device node like /dev/null (1, 3) or /dev/full (1, 7) made
// at i_path, so that a test writing to a device never puts the system's
// own at risk (code that replaced a device by a file would replace this
// one). Empty when nodes cannot be made or opened here (not root, a nodev
// folder): the caller skips.
inline std::string ZORMakeCharacterDevice(const std::string& i_path, unsigned int i_major, unsigned int i_minor) {
  if (::mknod(i_path.c_str(), S_IFCHR | 0666, makedev(i_major, i_minor)) != 0) return {};
  const int device = ::open(i_path.c_str(), O_WRONLY | O_CLOEXEC);
  if (device < 0) {
    ::unlink(i_path.c_str());
    return {};
  }
  ::close(device);
  return i_path;
}

inline std::string ZORReadWholeFile(const std::string& i_path) {
  std::ifstream in(i_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void ZORWriteWholeFile(const std::string& i_path, const std::string& i_bytes) {
  std::ofstream(i_path, std::ios::binary) << i_bytes;
}
