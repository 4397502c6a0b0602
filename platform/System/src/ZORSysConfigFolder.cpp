/*
 * Finds the product's configuration folder and creates folders that only their owner can enter.
 * The folder comes from XDG_CONFIG_HOME, or else from ".config" in the home folder, and relative
 * paths in the environment are ignored. An empty string means that no home is known, and
 * ZORMakePrivateFolders answers it with ENOENT.
 */
#include "ZORSysConfigFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {
// The name of the product's folder.
constexpr const char* kProductFolderName = "ZORPlatform";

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

// The user's configuration folder, without a trailing slash; empty when no
// home is known.
std::string UserConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return WithoutTrailingSlashes(config);
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : WithoutTrailingSlashes(home) + "/.config";
}
}  // namespace

std::string ZORGetProductConfigFolder() {
  const std::string config = UserConfigFolder();
  // A configuration folder of "/" is dropped from the sum, giving "/ZORPlatform" and not
  // "//ZORPlatform".
  return config.empty() ? std::string() : (config == "/" ? "" : config) + "/" + kProductFolderName;
}

// Recurses towards the root until a folder exists, then creates the missing ones on the way back;
// existing folders keep their mode. Returns 0 or an errno value.
int ZORMakePrivateFolders(const std::string& i_folder) {
  if (i_folder.empty()) return ENOENT;
  struct stat info {};
  if (::stat(i_folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::size_t slash = i_folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0)
    if (const int failed = ZORMakePrivateFolders(i_folder.substr(0, slash))) return failed;
  // Another process may create the folder after the stat, so EEXIST is no failure.
  if (::mkdir(i_folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return 0;
}

bool ZORIsConfigEntryName(std::string_view i_name) {
  return !i_name.empty() && i_name != "." && i_name != ".." && i_name.find('/') == std::string_view::npos &&
         i_name.find('\0') == std::string_view::npos;
}
