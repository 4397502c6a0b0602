/*
 * Finds resource files by searching a list of folders in order: those of ZOR_RESOURCE_PATH, then
 * the registered ones, then the folder shipped with the library. The shipped folder is worked out
 * once from the path of the loaded library, either from a file beside it that names a build tree
 * or from the installed layout. Registered folders live in one static list without a lock, and the
 * environment is read again on each search.
 */
#include "ZORResourcePath.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ZORCheck.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string>& RegisteredFolders() {
  static std::vector<std::string> folders;
  return folders;
}

// Splits at colons and skips empty entries: "/a::b:/c" adds "/a" and "/c" and reports "b" as
// relative.
void AppendAbsoluteEntries(std::string_view i_list, std::vector<std::string>& io_folders) {
  while (!i_list.empty()) {
    const auto colon = i_list.find(':');
    const std::string_view entry = i_list.substr(0, colon);
    if (!entry.empty()) {
      if (fs::path(entry).is_absolute())
        io_folders.emplace_back(entry);
      else
        ZOR_CHECK_FAILURE("ZOR_RESOURCE_PATH: relative folder ignored");
    }
    if (colon == std::string_view::npos) break;
    i_list.remove_prefix(colon + 1);
  }
}

bool ClimbsOut(const fs::path& i_relative) {
  return std::any_of(i_relative.begin(), i_relative.end(), [](const fs::path& part) { return part == ".."; });
}

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool IsRegularFile(const fs::path& i_path) {
  std::error_code error;
  return fs::is_regular_file(i_path, error);
}
}  // namespace

std::vector<std::string> ZORResourcePath::GetSearchDirectories() {
  std::vector<std::string> folders;
  if (const char* fromEnvironment = std::getenv("ZOR_RESOURCE_PATH")) AppendAbsoluteEntries(fromEnvironment, folders);
  const auto& registered = RegisteredFolders();
  folders.insert(folders.end(), registered.begin(), registered.end());
  if (std::string shipped = GetShippedFolder(); !shipped.empty()) folders.push_back(std::move(shipped));
  return folders;
}

std::string ZORResourcePath::Find(std::string_view i_relativeName) {
  if (i_relativeName.empty()) return {};
  const fs::path name(i_relativeName);
  if (name.is_absolute()) return IsRegularFile(name) ? name.string() : std::string();
  // A ".." part could lead out of the search folders, so such a name is refused before any folder
  // is tried.
  if (ClimbsOut(name)) return {};
  for (const auto& folder : GetSearchDirectories()) {
    const fs::path candidate = fs::path(folder) / name;
    if (IsRegularFile(candidate)) return candidate.string();
  }
  return {};
}

bool ZORResourcePath::RegisterFolder(std::string_view i_folder) {
  if (i_folder.empty() || !fs::path(i_folder).is_absolute()) return false;
  auto& folders = RegisteredFolders();
  // The comparison is by text, so "/a" and "/a/" count as two folders.
  if (std::find(folders.begin(), folders.end(), i_folder) != folders.end()) return false;
  folders.emplace_back(i_folder);
  return true;
}

void ZORResourcePath::UnregisterFolder(std::string_view i_folder) {
  auto& folders = RegisteredFolders();
  folders.erase(std::remove(folders.begin(), folders.end(), i_folder), folders.end());
}

std::string ZORResourcePath::GetShippedFolder() {
  // The stand-in's library does not move while it is loaded.
  static const std::string folder =
      ShippedFolderBeside(LoadedObjectFile(reinterpret_cast<const void*>(&ZORResourcePath::GetShippedFolder)),
                          ZOR_SHIPPED_LIB_SUBDIR, ZOR_SHIPPED_RESOURCE_SUBDIR);
  return folder;
}

std::string ZORResourcePath::ShippedFolderBeside(std::string_view i_libraryFile, std::string_view i_libSubdir,
                                                 std::string_view i_resourceSubdir) {
  if (i_libraryFile.empty()) return {};
  std::ifstream buildTreeFile(fs::path(i_libraryFile).parent_path() / kBuildTreeFile);
  if (buildTreeFile) {
    std::string folder;
    std::getline(buildTreeFile, folder);
    // Once the build tree file opens, it decides alone: a first line that is not an absolute path
    // gives an empty result, with no fall back to the installed layout.
    return fs::path(folder).is_absolute() ? folder : std::string();
  }
  return InstalledFolderBeside(i_libraryFile, i_libSubdir, i_resourceSubdir);
}

std::string ZORResourcePath::InstalledFolderBeside(std::string_view i_libraryFile, std::string_view i_libSubdir,
                                                   std::string_view i_resourceSubdir) {
  // Normalised before its folder is taken: "lib/cmake/x/../../libX.so" lies in "lib".
  const fs::path libraryFolder = fs::path(i_libraryFile).lexically_normal().parent_path();
  const fs::path libSubdir = fs::path(i_libSubdir).lexically_normal();
  // Climb one folder per part of the library folder's name ("lib/x86_64-linux-gnu").
  fs::path prefix = libraryFolder;
  auto part = std::distance(libSubdir.begin(), libSubdir.end());
  // With "/usr/lib/x86_64-linux-gnu/libX.so" and "lib/x86_64-linux-gnu" there are two parts, so
  // the prefix climbs to "/usr".
  for (; part > 0 && prefix.has_relative_path(); --part) prefix = prefix.parent_path();
  // Climbing only counts folders, so the names are compared here: "/opt/x/libX.so" with "lib"
  // climbs to "/opt", and "/opt/lib" is not "/opt/x", which gives an empty result.
  if (part > 0 || (prefix / libSubdir).lexically_normal() != libraryFolder) return {};
  return (prefix / i_resourceSubdir).string();
}

std::string ZORResourcePath::LoadedObjectFile(const void* i_address) {
  Dl_info info{};
  if (!dladdr(i_address, &info) || !info.dli_fname) return {};
  return info.dli_fname;
}
