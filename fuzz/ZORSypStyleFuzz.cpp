// Builds a template from arbitrary style-file bytes: the file is written
// for real and read through SetCustomStyle, as a component would. The XML
// parser is not instrumented, so a run needs seeds that parse (the style
// files in resources/ and tests/platform/Dialog/styles/, see the README).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORVidCtl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("zor-fuzz-" + std::to_string(getpid()) + ".sypstyle")).string();
  // The file goes when the run ends.
  [[maybe_unused]] static const int removal = std::atexit([] { std::remove(path.c_str()); });
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(i_data), static_cast<std::streamsize>(i_size));
  {
    auto owner = ZORNew<ZORVidCtl>(nullptr, "owner");
    for (const char* style : {"Default", "ZORVidCtl"}) owner->SetCustomStyle(path, style);
    for (int i = 0; i < owner->GetChildCount(); ++i) owner->GetChild(i)->GetName();
  }
  ZORDelayedDestruction::Flush();
  ZORCheckLog::Clear();
  return 0;
}
