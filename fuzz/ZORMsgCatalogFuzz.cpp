// Looks keys up in an arbitrary catalogue file found on the search path.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZORMsgCatalog.h"

// Each input overwrites one catalogue file in a per-process folder, then several keys are looked
// up in it. The built messages are discarded, so only a crash or a sanitizer report counts as a
// finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zor-fuzz-msg-" + std::to_string(getpid()));
  static const bool ready = [] {
    // Registered after folder is constructed, so the exit handler runs before folder is destroyed.
    std::filesystem::create_directories(folder / "msg");
    // The folder goes when the run ends.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return setenv("ZOR_RESOURCE_PATH", folder.c_str(), 1) == 0;
  }();
  if (!ready) return 0;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before the
  // lookups.
  std::ofstream(folder / "msg" / "Fuzz.catalog", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(i_data), static_cast<std::streamsize>(i_size));
  const ZORListValZORUnicodeString parameters{"one", "/P2", "\\n"};
  for (const char* key : {"Key", "A", "=", "#", "Key.With.Dots"})
    ZORMsgCatalog::BuildMessage("Fuzz", key, parameters, "default");
  return 0;
}
