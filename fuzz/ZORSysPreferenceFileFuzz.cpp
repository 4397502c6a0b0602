// Reads arbitrary bytes as a preference file. A text that reads must write
// back to the same values, and what is written must read again: the
// format never loses or invents a value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ZORSysPreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  const std::string_view text(reinterpret_cast<const char*>(i_data), i_size);
  ZORSysPreferenceFile::Values values;
  std::string problem;
  if (!ZORSysPreferenceFile::Parse(text, values, problem)) {
    if (problem.empty() || !values.empty()) std::abort();
    return 0;
  }
  ZORSysPreferenceFile::Values again;
  if (!ZORSysPreferenceFile::Parse(ZORSysPreferenceFile::Serialize(values), again, problem) || again != values)
    std::abort();
  return 0;
}
