// Reads arbitrary bytes as a toolkit definition through the real entry
// point: the file is written on the resource path and every group it might
// name is asked for, then built into a toolbar.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitInputGroup.h"
#include "ZORUXToolkitUser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("zor-fuzz-ux-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    setenv("ZOR_RESOURCE_PATH", path.c_str(), 1);
    return path.string();
  }();
  std::ofstream(folder + "/Fuzz.uxtoolkit", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(i_data), static_cast<std::streamsize>(i_size));
  ZORUXToolkitImmersiveMiniToolbar* toolbar = ZORUXToolkitImmersiveMiniToolbar::Allocate();
  for (const char* group : {"A", "B", "Filters", "g"})
    toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("Fuzz", group, 0));
  toolbar->Build();
  toolbar->Show();
  for (const auto& id : toolbar->GetElementIds()) ZORUXToolkitUser::ClickAction(*toolbar, id);
  toolbar->RequestDelayedDestruction();
  ZORDelayedDestruction::Flush();
  ZORCheckLog::Clear();
  return 0;
}
