#include "ZORResourcePath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef ZOR_BUILD_RESOURCE_DIR
#define ZOR_BUILD_RESOURCE_DIR ""
#endif
#ifndef ZOR_INSTALL_RESOURCE_DIR
#define ZOR_INSTALL_RESOURCE_DIR ""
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
}  // namespace

std::vector<std::string> ZORResourcePath::GetSearchDirectories() {
  std::vector<std::string> folders;
  if (const char* fromEnvironment = std::getenv("ZOR_RESOURCE_PATH")) AppendPathList(fromEnvironment, folders);
  for (const char* fixed : {ZOR_BUILD_RESOURCE_DIR, ZOR_INSTALL_RESOURCE_DIR})
    if (*fixed) folders.emplace_back(fixed);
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
