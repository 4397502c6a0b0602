#include "ZORSysConfigFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern const char* const kZORProductFolderName = "ZORPlatform";

namespace {
std::string WithoutTrailingSlashes(std::string i_folder) {
  while (i_folder.size() > 1 && i_folder.back() == '/') i_folder.pop_back();
  return i_folder;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
    return entry->pw_dir;
  return {};
}
}  // namespace

std::string ZORGetUserConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return WithoutTrailingSlashes(config);
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : WithoutTrailingSlashes(home) + "/.config";
}

std::string ZORGetProductConfigFolder() {
  const std::string config = ZORGetUserConfigFolder();
  return config.empty() ? std::string() : (config == "/" ? "" : config) + "/" + kZORProductFolderName;
}

int ZORMakePrivateFolders(const std::string& i_folder) {
  if (i_folder.empty()) return ENOENT;
  struct stat info {};
  if (::stat(i_folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::size_t slash = i_folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0)
    if (const int failed = ZORMakePrivateFolders(i_folder.substr(0, slash))) return failed;
  if (::mkdir(i_folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return 0;
}
