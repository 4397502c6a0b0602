/*
 * Exercises reading a whole number from a product's settings file, a text of "name = value" lines.
 * The fixture points XDG_CONFIG_HOME into a temporary folder, so the user's own settings play no
 * part. A table runs file texts through the read, and further tests cover refused arguments and
 * readers installed in place of the file. The output starts at -1 wherever a read is made, which
 * shows whether a failure left it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingServices.h"
#include "ZORTestEnvironment.h"

namespace {
namespace fs = std::filesystem;

class SettingServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { _env.Set("XDG_CONFIG_HOME", _root / "config"); }
  void WriteSettings(const std::string& i_text) {
    // Asks for the path the same way the first test checks it, so the layout of the folders isn't
    // repeated here.
    const std::string path = ZOREsbSettingSeam::GetSettingFilePath("Vorelux");
    fs::create_directories(fs::path(path).parent_path());
    ZORWriteWholeFile(path, i_text);
  }
  ZORTemporaryFolder _root;
  ZOREnvironmentGuard _env;
};

TEST_F(SettingServicesTest, the_settings_file_lies_in_the_products_configuration_folder) {
  // The division binds tighter than the plus, so the text is appended to the finished path of the
  // config folder.
  EXPECT_EQ(ZOREsbSettingSeam::GetSettingFilePath("Vorelux"),
            _root / "config" + "/ZORPlatform/Settings/Vorelux.settings");
}

struct SettingCase {
  const char* name;
  const char* file;  // null: no file
  HRESULT result;
  int value;  // what the read leaves, from -1
};
// Lets gtest show a case by its name; it is found because it sits in the namespace of SettingCase.
void PrintTo(const SettingCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class SettingFileTest : public SettingServicesTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingFileTest, reads_the_attribute_of_the_settings_file) {
  if (GetParam().file) WriteSettings(GetParam().file);
  int value = -1;
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value), GetParam().result);
  EXPECT_EQ(value, GetParam().value);
}

// Blanks and tabs around name and value don't matter, but the value must be a whole int:
// 99999999999 is above 2147483647 and fails. The last line for a name decides, so a bad later line
// fails the read without falling back to the earlier 1. The byte order mark is a literal of its
// own because the C after it is a hex digit and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingFileTest,
    ::testing::Values(SettingCase{"zero", "ComputeFromWire = 0\n", S_OK, 0},
                      SettingCase{"one_among_others", "# wires\nOther = 5\n\n  ComputeFromWire\t=\t1  \n", S_OK, 1},
                      SettingCase{"negative_without_new_line", "ComputeFromWire=-3", S_OK, -3},
                      SettingCase{"the_later_line_wins", "ComputeFromWire = 1\nComputeFromWire = 0\n", S_OK, 0},
                      // As editors that mark UTF-8 save it: the first line still counts.
                      SettingCase{"after_a_byte_order_mark",
                                  "\xEF\xBB\xBF"
                                  "ComputeFromWire = 1\n",
                                  S_OK, 1},
                      SettingCase{"no_file", nullptr, E_FAIL, -1},
                      SettingCase{"no_such_attribute", "ComputeFromWires = 1\n", E_FAIL, -1},
                      SettingCase{"commented_out", "# ComputeFromWire = 1\n", E_FAIL, -1},
                      SettingCase{"not_a_number", "ComputeFromWire = yes\n", E_FAIL, -1},
                      SettingCase{"number_and_text", "ComputeFromWire = 1 wire\n", E_FAIL, -1},
                      SettingCase{"out_of_range", "ComputeFromWire = 99999999999\n", E_FAIL, -1},
                      SettingCase{"empty_value", "ComputeFromWire =\n", E_FAIL, -1},
                      SettingCase{"a_later_bad_line_spoils_it", "ComputeFromWire = 1\nComputeFromWire = x\n", E_FAIL,
                                  -1}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(SettingServicesTest, bad_arguments_are_refused_before_any_read) {
  int value = -1;
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting(nullptr, "ComputeFromWire", &value), E_INVALIDARG);
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", nullptr, &value), E_INVALIDARG);
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "", &value), E_INVALIDARG);
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", nullptr), E_INVALIDARG);
  // The setting name becomes a file name, so names that are empty, mean a folder or contain a
  // slash are refused.
  for (const char* setting : {"", ".", "..", "../Vorelux", "a/b"})
    EXPECT_EQ(ZOREsbSettingServices::ReadSetting(setting, "ComputeFromWire", &value), E_INVALIDARG) << setting;
  EXPECT_EQ(value, -1);
}

TEST_F(SettingServicesTest, a_reader_installed_for_a_scope_answers_instead_of_the_file) {
  // The file says 0 and the second reader says 1, so the value tells which of them answered.
  WriteSettings("ComputeFromWire = 0\n");
  int value = -1;
  {
    ZORScopedSettingReader failing([](const char*, const char*, int*) { return E_FAIL; });
    EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value), E_FAIL);
    // Installed while the first reader is still in scope, the newer one answers. It gives 1 just
    // when both names arrive unchanged.
    ZORScopedSettingReader filled([](const char* i_setting, const char* i_attribute, int* o_value) {
      *o_value = std::string(i_setting) + "/" + i_attribute == "Vorelux/ComputeFromWire" ? 1 : 0;
      return S_OK;
    });
    EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value), S_OK);
    EXPECT_EQ(value, 1);
  }
  // Both readers ended with the block, so the file's 0 is read again.
  EXPECT_EQ(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value), S_OK);
  EXPECT_EQ(value, 0);
}
}  // namespace
