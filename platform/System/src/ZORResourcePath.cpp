#include "ZORResourcePath.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef ZOR_BUILD_RESOURCE_DIR
#define ZOR_BUILD_RESOURCE_DIR ""
#endif
#ifndef ZOR_INSTALL_RESOURCE_DIR
#define ZOR_INSTALL_RESOURCE_DIR ""
#endif
// Relative to the install prefix.
#ifndef ZOR_INSTALL_LIB_SUBDIR
#define ZOR_INSTALL_LIB_SUBDIR "lib"
#endif
#ifndef ZOR_INSTALL_RESOURCE_SUBDIR
#define ZOR_INSTALL_RESOURCE_SUBDIR "share/ZORKivCommonUI/resources"
#endif

namespace {
void AppendPathList(std::string_view i_list, std::vector<std::string>& io_folders) {
  while (!i_list.empty()) {
    const auto colon = i_list.find(':');
    const std::string_view entry = i_list.substr(0, colon);
    if (!entry.empty()) io_folders.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    i_list.remove_prefix(colon + 1);
  }
}

bool ClimbsOut(const std::filesystem::path& i_relative) {
  for (const auto& part : i_relative)
    if (part == "..") return true;
  return false;
}

bool IsRegularFile(const std::filesystem::path& i_path) {
  std::error_code error;
  return std::filesystem::is_regular_file(i_path, error);
}

bool IsFolder(const std::filesystem::path& i_path) {
  std::error_code error;
  return std::filesystem::is_directory(i_path, error);
}

// The file of the loaded library that holds this code, or empty.
std::string LoadedLibraryFile() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ZORResourcePath::Find), &info) || !info.dli_fname) return {};
  return info.dli_fname;
}
}  // namespace

std::string ZORResourcePath::InstalledFolderBeside(std::string_view i_libraryFile) {
  const std::filesystem::path libraryFolder = std::filesystem::path(i_libraryFile).parent_path().lexically_normal();
  const std::filesystem::path libSubdir = std::filesystem::path(ZOR_INSTALL_LIB_SUBDIR).lexically_normal();
  // Climb one folder per part of the library folder's name ("lib/x86_64-linux-gnu").
  std::filesystem::path prefix = libraryFolder;
  auto part = std::distance(libSubdir.begin(), libSubdir.end());
  for (; part > 0 && prefix.has_relative_path(); --part) prefix = prefix.parent_path();
  if (part > 0 || (prefix / libSubdir).lexically_normal() != libraryFolder) return {};
  return (prefix / ZOR_INSTALL_RESOURCE_SUBDIR).string();
}

std::vector<std::string> ZORResourcePath::GetSearchDirectories() {
  std::vector<std::string> folders;
  if (const char* fromEnvironment = std::getenv("ZOR_RESOURCE_PATH")) AppendPathList(fromEnvironment, folders);
  for (const char* fixed : {ZOR_BUILD_RESOURCE_DIR, ZOR_INSTALL_RESOURCE_DIR})
    if (*fixed) folders.emplace_back(fixed);
  const std::string beside = InstalledFolderBeside(LoadedLibraryFile());
  if (!beside.empty() && beside != ZOR_INSTALL_RESOURCE_DIR && IsFolder(beside)) folders.push_back(beside);
  return folders;
}

std::string ZORResourcePath::Find(std::string_view i_relativeName) {
  if (i_relativeName.empty()) return {};
  const std::filesystem::path name(i_relativeName);
  if (name.is_absolute()) return IsRegularFile(name) ? name.string() : std::string();
  if (ClimbsOut(name)) return {};
  for (const auto& folder : GetSearchDirectories()) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (IsRegularFile(candidate)) return candidate.string();
  }
  return {};
}
