/*
 * Checks where resource files are looked for and which one is taken. The search goes through the
 * folders of ZOR_RESOURCE_PATH, then the registered ones, then the shipped folder, and stops at
 * the first that holds the file. The fixture builds two scratch folders and starts without the
 * variable; tests that need it set it through the environment member. The last two tests work out
 * the shipped folder from a library path that names no real file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZORCheckLogCapture.h"
#include "ZORResourcePath.h"
#include "ZORScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Two scratch folders that both hold "same.txt"; only the second holds
// "second.txt".
class ResourcePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart. Tests of one process
    // share the path, so TearDown has to leave nothing behind.
    const fs::path root = fs::temp_directory_path() / ("zor-resource-path-" + std::to_string(::getpid()));
    first = root / "first";
    second = root / "second";
    fs::create_directories(first / "msg");
    fs::create_directories(second);
    Touch(first / "same.txt");
    Touch(second / "same.txt");
    Touch(second / "second.txt");
    // A folder with the name of a file, to show that Find takes files only.
    fs::create_directories(first / "folder.txt");
  }
  // The parent of first is the scratch root, so this also removes the prefix folder that a later
  // test makes in it.
  void TearDown() override { fs::remove_all(first.parent_path()); }
  static void Touch(const fs::path& i_path) { std::ofstream(i_path) << "x"; }
  // The empty entry between the two colons must be skipped: the expected search lists below hold
  // nothing for it.
  std::string PathList() const { return first.string() + "::" + second.string(); }

  fs::path first;
  fs::path second;
  ZORScopedEnvironment environment{"ZOR_RESOURCE_PATH", nullptr};
};

// In the build tree, the stand-in's shipped folder is the one the build
// names beside the built library.
TEST_F(ResourcePathTest, without_environment_only_the_shipped_folder_is_searched) {
  const std::string shipped = ZORResourcePath::GetShippedFolder();
  ASSERT_TRUE(fs::path(shipped).is_absolute()) << shipped;
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(), std::vector<std::string>{shipped});
  EXPECT_EQ(ZORResourcePath::Find("same.txt"), "");
}

TEST_F(ResourcePathTest, environment_then_registered_then_shipped_folders_in_their_order) {
  environment.Set(PathList().c_str());
  ASSERT_TRUE(ZORResourcePath::RegisterFolder(second.string()));
  EXPECT_FALSE(ZORResourcePath::RegisterFolder(second.string()));
  const std::string shipped = ZORResourcePath::GetShippedFolder();
  // second appears twice, once from the variable and once from the registration: RegisterFolder
  // refuses a folder it already has, but the two sources are not compared. Unregistering takes
  // away only the registered one.
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(),
            (std::vector<std::string>{first.string(), second.string(), second.string(), shipped}));
  ZORResourcePath::UnregisterFolder(second.string());
  EXPECT_EQ(ZORResourcePath::GetSearchDirectories(),
            (std::vector<std::string>{first.string(), second.string(), shipped}));
}

TEST_F(ResourcePathTest, relative_folders_are_ignored_and_noted) {
  // Given a file planted in the current folder under a relative entry's name
  const fs::path planted = fs::current_path() / "zor-planted-resources";
  fs::create_directories(planted);
  Touch(planted / "same.txt");
  // The relative entry stands first and its folder does hold the file, so it would win if it were
  // followed.
  environment.Set(("zor-planted-resources:" + second.string()).c_str());
  ZORCheckLogCapture log;
  EXPECT_EQ(ZORResourcePath::Find("same.txt"), (second / "same.txt").string());
  EXPECT_EQ(log.Reported(), "ZOR_RESOURCE_PATH: relative folder ignored");
  EXPECT_FALSE(ZORResourcePath::RegisterFolder("relative/folder"));
  EXPECT_FALSE(ZORResourcePath::RegisterFolder(""));
  // This folder lies outside the scratch tree, so TearDown would not remove it.
  fs::remove_all(planted);
}

TEST_F(ResourcePathTest, first_folder_holding_the_file_wins) {
  environment.Set(PathList().c_str());
  EXPECT_EQ(ZORResourcePath::Find("same.txt"), (first / "same.txt").string());
  EXPECT_EQ(ZORResourcePath::Find("second.txt"), (second / "second.txt").string());
}

TEST_F(ResourcePathTest, names_that_find_nothing_give_empty) {
  environment.Set(PathList().c_str());
  // Seen from the first folder, the last name leads to a file that exists, and it still must not
  // be found.
  for (const char* name : {"absent.txt", "", "folder.txt", "msg", "../second/second.txt"})
    EXPECT_EQ(ZORResourcePath::Find(name), "") << name;
}

TEST_F(ResourcePathTest, installed_folder_is_found_beside_the_library) {
  constexpr const char* kLib = "lib/x86_64-linux-gnu";
  constexpr const char* kResources = "share/Product/resources";
  const fs::path prefix = first.parent_path() / "prefix";
  const fs::path library = prefix / kLib / "libZORPlatform.so";
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside(library.string(), kLib, kResources), (prefix / kResources).string());
  // The detour through cmake/x/../.. cancels out, so the path has to be normalised before its
  // folder is compared with kLib.
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside((prefix / kLib / "cmake/x/../../libZORPlatform.so").string(), kLib,
                                                   kResources),
            (prefix / kResources).string());
  // A library outside an installed library folder has no such folder.
  EXPECT_EQ(
      ZORResourcePath::InstalledFolderBeside((prefix / "elsewhere" / "libZORPlatform.so").string(), kLib, kResources),
      "");
  EXPECT_EQ(ZORResourcePath::InstalledFolderBeside("libZORPlatform.so", kLib, kResources), "");
}

// The build tree's file beside the library names the folder; without it the
// installed folder beside the library is the shipped one.
TEST_F(ResourcePathTest, shipped_folder_comes_from_the_build_tree_file_else_the_installed_tree) {
  constexpr const char* kLib = "lib";
  constexpr const char* kResources = "share/Product/resources";
  const fs::path prefix = first.parent_path() / "prefix";
  const fs::path library = prefix / kLib / "libZORPlatform.so";
  fs::create_directories(library.parent_path());
  EXPECT_EQ(ZORResourcePath::ShippedFolderBeside(library.string(), kLib, kResources), (prefix / kResources).string());
  std::ofstream(library.parent_path() / ZORResourcePath::kBuildTreeFile) << second.string() << "\n";
  EXPECT_EQ(ZORResourcePath::ShippedFolderBeside(library.string(), kLib, kResources), second.string());
  // A relative folder would depend on the current folder: none is taken.
  std::ofstream(library.parent_path() / ZORResourcePath::kBuildTreeFile) << "resources\n";
  // An unusable entry in the file gives an empty result, not the installed folder that a missing
  // file gives.
  EXPECT_EQ(ZORResourcePath::ShippedFolderBeside(library.string(), kLib, kResources), "");
  EXPECT_EQ(ZORResourcePath::ShippedFolderBeside("", kLib, kResources), "");
}

}  // namespace
