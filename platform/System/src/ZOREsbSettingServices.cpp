#include "ZOREsbSettingServices.h"

#include <charconv>
#include <fstream>
#include <string_view>
#include <utility>

#include "ZOREsbSettingSeam.h"
#include "ZORSysConfigFolder.h"

namespace {
ZOREsbSettingSeam::Reader& CurrentReader() {
  static ZOREsbSettingSeam::Reader reader;
  return reader;
}

std::string_view Trimmed(std::string_view i_text) {
  const auto first = i_text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = i_text.find_last_not_of(" \t\r");
  return i_text.substr(first, last - first + 1);
}

// The last value of the attribute in the file; false when there is none
// or the last one is no integer.
bool FindValue(std::istream& i_file, std::string_view i_attribute, int& o_value) {
  bool found = false;
  bool valid = false;
  int value = 0;
  for (std::string line; std::getline(i_file, line);) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    const auto equal = text.find('=');
    if (equal == std::string_view::npos || Trimmed(text.substr(0, equal)) != i_attribute) continue;
    const std::string_view number = Trimmed(text.substr(equal + 1));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    found = true;
    valid = !number.empty() && error == std::errc() && end == number.data() + number.size();
    if (valid) o_value = value;
  }
  return found && valid;
}
}  // namespace

HRESULT ZOREsbSettingServices::ReadSetting(const char* i_setting, const char* i_attribute, int* o_value) {
  if (!i_setting || !i_attribute || !*i_attribute || !o_value || !ZORIsConfigEntryName(i_setting)) return E_INVALIDARG;
  const ZOREsbSettingSeam::Reader& reader = CurrentReader();
  return reader ? reader(i_setting, i_attribute, o_value)
                : ZOREsbSettingSeam::ReadSettingFile(i_setting, i_attribute, o_value);
}

ZOREsbSettingSeam::Reader ZOREsbSettingSeam::SetReader(Reader i_reader) {
  return std::exchange(CurrentReader(), std::move(i_reader));
}

std::string ZOREsbSettingSeam::GetSettingFilePath(const char* i_setting) {
  const std::string folder = ZORGetProductConfigFolder();
  if (folder.empty() || !i_setting || !ZORIsConfigEntryName(i_setting)) return {};
  return folder + "/Settings/" + i_setting + ".settings";
}

HRESULT ZOREsbSettingSeam::ReadSettingFile(const char* i_setting, const char* i_attribute, int* o_value) {
  if (!i_attribute || !o_value) return E_INVALIDARG;
  const std::string path = GetSettingFilePath(i_setting);
  if (path.empty()) return E_INVALIDARG;
  std::ifstream file(path);
  if (!file) return E_FAIL;
  int value = 0;
  if (!FindValue(file, i_attribute, value)) return E_FAIL;
  *o_value = value;
  return S_OK;
}
