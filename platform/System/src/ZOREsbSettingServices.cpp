#include "ZOREsbSettingServices.h"

#include <utility>

#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingsText.h"
#include "ZORSysConfigFolder.h"
#include "ZORSysRegularFile.h"

namespace {
ZOREsbSettingSeam::Reader& CurrentReader() {
  static ZOREsbSettingSeam::Reader reader;
  return reader;
}

// The bound of a settings file: a few lines of "Attribute = value".
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;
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
  // Only a regular file of a bounded length: a FIFO there never holds the
  // host up, a device or a huge file never fills its memory.
  std::string text;
  if (ZORSysReadRegularFile(path, kMaxSettingsBytes, text).result != ZORSysFileReadResult::Read) return E_FAIL;
  int value = 0;
  if (!ZORFindSettingValue(text, i_attribute, value)) return E_FAIL;
  *o_value = value;
  return S_OK;
}
