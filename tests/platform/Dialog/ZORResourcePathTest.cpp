#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZORResourcePath.h"
#include "ZORScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Two scratch folders that both hold "same.txt"; only the second holds
// "second.txt".
class ResourcePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = fs::temp_directory_path() / ("zor-resource-path-" + std::to_string(::getpid()));
    first = root / "first";
    second = root / "second";
    fs::create_directories(first / "msg");
    fs::create_directories(second);
    Touch(first / "same.txt");
    Touch(second / "same.txt");
    Touch(second / "second.txt");
    fs::create_directories(first / "folder.txt");
  }
  void TearDown() override { fs::remove_all(first.parent_path()); }
  static void Touch(const fs::path& i_path) { std::ofstream(i_path) << "x"; }
  std::string PathList() const { return first.string() + "::" + second.string(); }

  fs::path first;
  fs::path second;
  ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
};

TEST_F(ResourcePathTest, without_environment_the_build_tree_comes_before_the_install_prefix) {
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(),
            (std::vector<std::string>{ZOR_TEST_BUILD_RESOURCE_DIR, ZOR_TEST_INSTALL_RESOURCE_DIR}));
}

TEST_F(ResourcePathTest, environment_folders_come_first_in_their_order) {
  environment.Set(PathList().c_str());
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(),
            (std::vector<std::string>{first.string(), second.string(), ZOR_TEST_BUILD_RESOURCE_DIR,
                                      ZOR_TEST_INSTALL_RESOURCE_DIR}));
}

TEST_F(ResourcePathTest, first_folder_holding_the_file_wins) {
  environment.Set(PathList().c_str());
  EXPECT_EQ(ZORResourcePath::Find("same.txt"), (first / "same.txt").string());
  EXPECT_EQ(ZORResourcePath::Find("second.txt"), (second / "second.txt").string());
}

TEST_F(ResourcePathTest, names_that_find_nothing_give_empty) {
  environment.Set(PathList().c_str());
  for (const char* name : {"absent.txt", "", "folder.txt", "msg", "../second/second.txt"})
    EXPECT_EQ(ZORResourcePath::Find(name), "") << name;
}

TEST_F(ResourcePathTest, build_tree_resources_are_found_with_nothing_set) {
  EXPECT_EQ(ZORResourcePath::Find("SypStyleFormat.md"),
            (fs::path(ZOR_TEST_BUILD_RESOURCE_DIR) / "SypStyleFormat.md").string());
}

TEST_F(ResourcePathTest, installed_folder_is_found_beside_the_library_of_another_prefix) {
  const fs::path prefix = first.parent_path() / "prefix";
  const fs::path library = prefix / ZOR_TEST_INSTALL_LIB_SUBDIR / "libZORPlatform.so";
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside(library.string()),
            (prefix / ZOR_TEST_INSTALL_RESOURCE_SUBDIR).string());
  // A library outside an installed library folder has no such folder.
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside((prefix / "elsewhere" / "libZORPlatform.so").string()), "");
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside("libZORPlatform.so"), "");
}

}  // namespace
