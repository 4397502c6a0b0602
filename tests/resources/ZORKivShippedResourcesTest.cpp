/*
 * These tests check where resources are searched for and that shipped message catalogues give
 * their English texts. The search tests compare ZORResourcePath's answers with the folder compiled
 * in as ZOR_TEST_SOURCE_RESOURCE_DIR, with ZOR_RESOURCE_PATH unset or set. The catalogue tests
 * then look up single keys with that variable unset. Each test controls the variable through a
 * ZORScopedEnvironment, which restores the earlier value afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ZORMsgCatalog.h"
#include "ZORResourcePath.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"

namespace {

// The library makes no call to find its resources: the stand-in, in its
// build tree, searches the source tree's folder that the build names.
TEST(ShippedResources, stand_in_in_its_build_tree_searches_the_source_resources_folder) {
  // A null value unsets the variable, so a setting in the developer's shell cannot change the
  // search list.
  const ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
  EXPECT_EQ(ZORResourcePath::GetShippedFolder(), ZOR_TEST_SOURCE_RESOURCE_DIR);
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(), std::vector<std::string>{ZOR_TEST_SOURCE_RESOURCE_DIR});
  EXPECT_EQ(ZORResourcePath::Find("ZORKivCommonUITweakers.sypstyle"),
            (std::filesystem::path(ZOR_TEST_SOURCE_RESOURCE_DIR) / "ZORKivCommonUITweakers.sypstyle").string());
}

TEST(ShippedResources, environment_folders_come_before_the_shipped_folder) {
  // The folder need not exist: it is expected in the list all the same, ahead of the shipped one.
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

// GoogleTest builds a new fixture for each case, so the variable is unset before the body runs and
// restored after it.
class ShippedCatalogueTest : public ::testing::TestWithParam<ShippedCase> {
 protected:
  // The library's catalogues come from its own folder with nothing set.
  ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
};

TEST_P(ShippedCatalogueTest, key_has_its_english_text) {
  // "missing" differs from every expected text, so getting this default back fails the case.
  EXPECT_EQ(ZORUtf8(ZORMsgCatalog::BuildMessage(GetParam().catalog, GetParam().key, {}, "missing")),
            GetParam().expected);
}

// The comparison is exact, so the trailing space in "Length: " and "Ratio: " counts.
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
                           // The key is part of the name because one catalogue appears twice and
                           // test names must be unique.
                           std::string name = std::string(i_info.param.catalog) + "_" + i_info.param.key;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "ColumnFilter.Tooltip" ends up as "ColumnFilter_Tooltip".
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

}  // namespace
