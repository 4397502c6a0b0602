// The demo's command line and its output folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "ZORKivDemoOptions.h"
#include "ZORTestEnvironment.h"

namespace {

// For a case with parsed false, quiet and out are placeholders that the test does not compare.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  bool parsed;
  bool quiet;
  std::string out;
  std::string error;
};
void PrintTo(const OptionsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivDemoOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

// The error text is compared in both outcomes, so a command line that parses must leave it empty.
TEST_P(ZORKivDemoOptionsTest, reads_the_command_line) {
  ZORKivDemoOptions options;
  std::string error;
  EXPECT_EQ(ZORKivParseDemoOptions(GetParam().arguments, options, error), GetParam().parsed);
  EXPECT_EQ(error, GetParam().error);
  // The options are checked only after a successful parse; what a refused command line leaves in
  // them is not laid down here.
  if (!GetParam().parsed) return;
  EXPECT_EQ(options.quiet, GetParam().quiet);
  EXPECT_EQ(options.out, GetParam().out);
  EXPECT_EQ(options.restoreFrom, "");
}

// Stands outside the table because OptionsCase has no member for restoreFrom, which the table's
// test expects to be empty.
TEST(ZORKivDemoOptionsRestore, names_the_configuration_folder_to_restore_from) {
  ZORKivDemoOptions options;
  std::string error;
  ASSERT_TRUE(ZORKivParseDemoOptions({"--restore-bar", "/tmp/x/config-1"}, options, error)) << error;
  EXPECT_EQ(options.restoreFrom, "/tmp/x/config-1");
}

// A missing folder and an empty one after the equals sign give the same message, which names the
// option without the sign.
INSTANTIATE_TEST_SUITE_P(
    Table, ZORKivDemoOptionsTest,
    ::testing::Values(OptionsCase{"nothing", {}, true, false, "", ""},
                      OptionsCase{"quiet_and_folder", {"--quiet", "--out", "/tmp/d"}, true, true, "/tmp/d", ""},
                      OptionsCase{"folder_with_equals", {"--out=/tmp/e"}, true, false, "/tmp/e", ""},
                      OptionsCase{"folder_missing", {"--out"}, false, false, "", "option '--out' needs a folder"},
                      OptionsCase{"folder_empty", {"--out="}, false, false, "", "option '--out' needs a folder"},
                      OptionsCase{"unknown", {"--loud"}, false, false, "", "unknown argument '--loud'"},
                      OptionsCase{"restore_without_folder",
                                  {"--restore-bar"},
                                  false,
                                  false,
                                  "",
                                  "option '--restore-bar' needs a configuration folder"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The order of the two locals matters: the folder is made under the usual temporary directory
// before TMPDIR changes, and the guard, destroyed first, restores TMPDIR before the folder is
// removed. Calling twice with an empty name shows that the second call does not reuse the first
// folder.
TEST(ZORKivDemoFolder, default_is_a_new_folder_under_the_temporary_directory_each_time) {
  ZORTemporaryFolder temporary;
  ZOREnvironmentGuard environment;
  environment.Set("TMPDIR", temporary.Path());
  std::string first, second, error;
  ASSERT_TRUE(ZORKivPrepareDemoFolder("", first, error)) << error;
  ASSERT_TRUE(ZORKivPrepareDemoFolder("", second, error)) << error;
  EXPECT_NE(first, second);
  EXPECT_EQ(std::filesystem::path(first).parent_path().string(), temporary.Path());
  // A search with rfind from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(std::filesystem::path(first).filename().string().rfind("zorkiv-demo-", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(first));
  EXPECT_TRUE(std::filesystem::is_directory(second));
}

// Neither a nor b exists beforehand, so both levels have to be made. The trailing slash of the
// request is dropped from the name given back.
TEST(ZORKivDemoFolder, a_given_folder_is_made_with_its_parents_and_named_absolutely) {
  ZORTemporaryFolder temporary;
  std::string folder, error;
  ASSERT_TRUE(ZORKivPrepareDemoFolder(temporary / "a/b/", folder, error)) << error;
  EXPECT_EQ(folder, temporary / "a/b");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The path exists but is a regular file, so preparing must fail, with the path quoted in the
// message.
TEST(ZORKivDemoFolder, a_file_is_no_folder) {
  ZORTemporaryFolder temporary;
  ZORWriteWholeFile(temporary / "file", "x");
  std::string folder, error;
  EXPECT_FALSE(ZORKivPrepareDemoFolder(temporary / "file", folder, error));
  EXPECT_EQ(error, "'" + (temporary / "file") + "' is not a folder");
}

}  // namespace
