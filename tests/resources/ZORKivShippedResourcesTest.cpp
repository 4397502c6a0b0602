#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ZORKivCommonUIFramework.h"
#include "ZORMsgCatalog.h"
#include "ZORResourcePath.h"
#include "ZORScopedEnvironment.h"

namespace {

TEST(ShippedResources, library_in_its_build_tree_registers_the_source_resources_folder) {
  const ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
  EXPECT_EQ(ZORKivCommonUIResourceFolder(), ZOR_TEST_SOURCE_RESOURCE_DIR);
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(), std::vector<std::string>{ZOR_TEST_SOURCE_RESOURCE_DIR});
  EXPECT_EQ(ZORResourcePath::Find("ZORKivCommonUITweakers.sypstyle"),
            (std::filesystem::path(ZOR_TEST_SOURCE_RESOURCE_DIR) / "ZORKivCommonUITweakers.sypstyle").string());
}

TEST(ShippedResources, environment_folders_come_before_the_library_folder) {
  const ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", "/nonexistent-zor-folder"};
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(),
            (std::vector<std::string>{"/nonexistent-zor-folder", ZOR_TEST_SOURCE_RESOURCE_DIR}));
}

struct ShippedCase {
  const char* catalog;
  const char* key;
  const char* expected;
};
void PrintTo(const ShippedCase& i_case, std::ostream* o_stream) { *o_stream << i_case.catalog << " " << i_case.key; }

class ShippedCatalogueTest : public ::testing::TestWithParam<ShippedCase> {
 protected:
  // The library's catalogues come from its own folder with nothing set.
  ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
};

TEST_P(ShippedCatalogueTest, key_has_its_english_text) {
  EXPECT_EQ(ZORMsgCatalog::BuildMessage(GetParam().catalog, GetParam().key, {}, "missing").Utf8(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ShippedCatalogueTest,
                         ::testing::Values(ShippedCase{"ZORKivGridViewColumnHeader", "ColumnFilter.Tooltip",
                                                       "Filter the values of this column"},
                                           ShippedCase{"DataInfo_Default", "CkeListNotSupported",
                                                       "Editing a list parameter is not supported here"},
                                           ShippedCase{"ZORKivPointOnCurveLengthEditor", "LabelLength", "Length: "},
                                           ShippedCase{"ZORKivPointOnCurveLengthEditor", "LabelRatio", "Ratio: "},
                                           ShippedCase{"ZORKivElecVisuSettingsPanelContent",
                                                       "ElecVisuSettingsPanel.Title", "Visualisation Settings"}),
                         [](const auto& i_info) {
                           std::string name = std::string(i_info.param.catalog) + "_" + i_info.param.key;
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

}  // namespace
