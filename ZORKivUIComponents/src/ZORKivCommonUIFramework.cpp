#include "ZORKivCommonUIFramework.h"

#include <filesystem>

#include "ZORResourcePath.h"

const char* ZORKivCommonUIFrameworkName() { return ZOR_FRAMEWORK_NAME; }

std::string ZORKivCommonUIResourceFolder() {
  const std::string library =
      ZORResourcePath::LoadedObjectFile(reinterpret_cast<const void*>(&ZORKivCommonUIFrameworkName));
  if (library.empty()) return {};
  // A library that still lies where the build put it reads the source
  // tree's resources; any other copy reads those installed beside it, never
  // a checkout that happens to be on the same machine.
  std::error_code error;
  if (std::filesystem::equivalent(std::filesystem::path(library).parent_path(), ZOR_KIV_BUILD_LIBRARY_DIR, error))
    return ZOR_KIV_SOURCE_RESOURCE_DIR;
  return ZORResourcePath::InstalledFolderBeside(library, ZOR_KIV_INSTALL_LIB_SUBDIR, ZOR_KIV_INSTALL_RESOURCE_SUBDIR);
}

namespace {
// Registered when the library loads, before any caller asks for a style
// file or a catalogue.
const bool kResourcesRegistered = ZORResourcePath::RegisterFolder(ZORKivCommonUIResourceFolder());
}  // namespace
