// Reads arbitrary bytes as a host settings file. A value found must be the
// one that the same attribute, written back alone, reads as; nothing of
// the text may make the reader fail otherwise than by answering false.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ZOREsbSettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  const std::string_view text(reinterpret_cast<const char*>(i_data), i_size);
  for (const std::string_view attribute : {"ComputeFromWire", "A", ""}) {
    int value = 0;
    if (!ZORFindSettingValue(text, attribute, value)) continue;
    int again = ~value;
    const std::string alone = std::string(attribute) + " = " + std::to_string(value) + "\n";
    if (!ZORFindSettingValue(alone, attribute, again) || again != value) std::abort();
  }
  return 0;
}
