// The built zorkiv-demo run as a process, as `make demo` and scripts run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "ZORTestEnvironment.h"
#include "ZORToolProcess.h"

namespace {

// Runs the demo with TMPDIR set to i_folder / "tmp", output kept in i_folder.
ZORToolProcessResult RunDemo(const ZORTemporaryFolder& i_folder, const std::vector<std::string>& i_arguments) {
  // The folder must exist before the run, which gets it as TMPDIR. A second call with the same
  // i_folder finds it there already, and create_directories accepts that without an error.
  std::filesystem::create_directories(i_folder / "tmp");
  return ZORRunToolProcess(ZORKIV_DEMO, i_arguments, i_folder.Path(), {{"TMPDIR", i_folder / "tmp"}});
}

// A newline ends a line rather than starting another, so "a\nb\n" gives two entries and an empty
// text gives none.
std::vector<std::string> Lines(const std::string& i_text) {
  std::vector<std::string> lines;
  std::istringstream in(i_text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ZORKivDemoProcess, by_default_tells_every_road_into_a_new_temporary_folder) {
  ZORTemporaryFolder folder;
  const ZORToolProcessResult result = RunDemo(folder, {});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string intro = "Files go to:\n" + (folder / "tmp") + "/zorkiv-demo-";
  EXPECT_NE(result.out.find(intro), std::string::npos) << result.out;
  // The leading newline ties each heading to the start of a line.
  for (const char* road : {"\n1. Column filter.", "\n2. Report.", "\n3. Parameter tweaker.",
                           "\n4. Point on a cable route.", "\n5. Two-list chooser.", "\n6. Visualisation bar."})
    EXPECT_NE(result.out.find(road), std::string::npos) << road;
  EXPECT_NE(result.out.find("Every road ended as expected."), std::string::npos);
  // Everything went into the one new folder.
  std::vector<std::string> made;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "tmp")) made.push_back(entry.path().string());
  // Fatal, because made.front() below is undefined on an empty vector.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FALSE(std::filesystem::is_empty(made.front()));
}

TEST(ZORKivDemoProcess, quiet_runs_into_one_folder_print_paths_and_never_replace_a_file) {
  ZORTemporaryFolder folder;
  const ZORToolProcessResult first = RunDemo(folder, {"--quiet", "--out", folder / "out"});
  ASSERT_EQ(first.status, 0) << first.err;
  std::map<std::string, std::string> written;
  for (const std::string& path : Lines(first.out)) {
    // Searching backwards from position 0 can match only there, so this is a starts-with check.
    // The slash at the end keeps a sibling such as "out2" from passing.
    EXPECT_EQ(path.rfind(folder / "out/", 0), 0u) << path;
    written[path] = ZORReadWholeFile(path);
    EXPECT_FALSE(written[path].empty()) << path;
  }
  // With no output lines the loop above checks nothing and would pass, so at least one path is
  // required.
  EXPECT_FALSE(written.empty());

  const ZORToolProcessResult second = RunDemo(folder, {"--quiet", "--out", folder / "out"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err, "");
  for (const std::string& path : Lines(second.out)) EXPECT_EQ(written.count(path), 0u) << path << " written again";
  // Catches a file that was overwritten without its path being printed, which the check on the
  // second run's lines cannot see.
  for (const auto& [path, bytes] : written) EXPECT_EQ(ZORReadWholeFile(path), bytes) << path << " changed";
  EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));  // nothing went to the temporary folder
}

TEST(ZORKivDemoProcess, a_bad_command_line_gives_status_two_and_one_line) {
  ZORTemporaryFolder folder;
  const ZORToolProcessResult result = RunDemo(folder, {"--loud"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // Compared whole, so a second line or a missing line end fails too.
  EXPECT_EQ(result.err, "zorkiv-demo: unknown argument '--loud' (try --help)\n");
}

}  // namespace
