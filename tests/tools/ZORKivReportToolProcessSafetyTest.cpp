// zorkiv-report run as real processes where runs meet: several at once on
// the default name, and runs interrupted by a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "ZORTestEnvironment.h"
#include "ZORToolProcess.h"
#include "ZORXmlReadBack.h"

namespace {

// The tool started with its output in i_stdout; gives the process id.
pid_t StartTool(const std::vector<std::string>& i_arguments, const std::string& i_stdout) {
  return ZORStartToolProcess(ZORKIV_REPORT_TOOL, i_arguments, i_stdout);
}

int ExitStatus(pid_t i_pid) {
  int status = 0;
  if (::waitpid(i_pid, &status, 0) != i_pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

class ReportToolProcessSafetyTest : public ::testing::Test {
 protected:
  ReportToolProcessSafetyTest() {
    _env.Unset("WEV_TOJ_OUT");
    _env.Set("TMPDIR", _reports.Path());
  }
  ZOREnvironmentGuard _env;
  ZORTemporaryFolder _reports;  // the default output folder
  ZORTemporaryFolder _work;     // inputs and captured outputs
};

// Six runs started together ask for the same default name in the same
// second: each gets its own file and every report survives.
TEST_F(ReportToolProcessSafetyTest, runs_started_together_keep_every_report) {
  constexpr int kRuns = 6;
  std::vector<pid_t> runs;
  for (int run = 0; run < kRuns; ++run) {
    const std::string folder = _work / std::to_string(run);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ZORWriteWholeFile(folder + "/data.csv", "Run\nrun " + std::to_string(run) + "\n");
    runs.push_back(StartTool({folder + "/data.csv"}, _work / ("out" + std::to_string(run))));
    ASSERT_GT(runs.back(), 0);
  }
  std::set<std::string> paths, contents;
  for (int run = 0; run < kRuns; ++run) {
    EXPECT_EQ(ExitStatus(runs[static_cast<std::size_t>(run)]), 0);
    std::string path = ZORReadWholeFile(_work / ("out" + std::to_string(run)));
    ASSERT_FALSE(path.empty());
    path.pop_back();  // the line break
    paths.insert(path);
    ZORXmlReadBack doc(path);
    contents.insert(doc.Text("/ss:Workbook/ss:Worksheet/ss:Table/ss:Row[2]/ss:Cell/ss:Data"));
  }
  EXPECT_EQ(paths.size(), std::size_t{kRuns});
  EXPECT_EQ(_reports.Entries().size(), std::size_t{kRuns});
  EXPECT_EQ(contents, (std::set<std::string>{"run 0", "run 1", "run 2", "run 3", "run 4", "run 5"}));
}

struct SignalCase {
  const char* name;
  int signal;
  bool namedOutput;  // -o given; else the default, reserved name
  int status;
};
// Shown by its row name in test listings.
void PrintTo(const SignalCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolSignalTest : public ReportToolProcessSafetyTest, public ::testing::WithParamInterface<SignalCase> {};

// Given a run that is writing its report, when the signal arrives, then
// the run ends with 128 + the signal and leaves nothing in the folder.
TEST_P(ReportToolSignalTest, an_interrupted_run_leaves_no_file) {
  std::string rows = "Id,Name,Notes\n";
  for (int row = 1; row <= 300000; ++row)
    rows += std::to_string(row) + ",cable " + std::to_string(row) + ",\"two\nlines\"\n";
  const std::string input = _work / "big.csv";
  ZORWriteWholeFile(input, rows);
  std::vector<std::string> arguments{input};
  if (GetParam().namedOutput) arguments = {"-o", _reports / "named.xml", input};
  const pid_t run = StartTool(arguments, _work / "out");
  ASSERT_GT(run, 0);
  // The temporary file appears once the writing has begun.
  bool writing = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!writing && std::chrono::steady_clock::now() < deadline) {
    for (const std::string& name : _reports.Entries()) writing = writing || name.rfind(".zorkiv-", 0) == 0;
    if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(writing) << "the run never started its report";
  ASSERT_EQ(::kill(run, GetParam().signal), 0);
  EXPECT_EQ(ExitStatus(run), GetParam().status);
  EXPECT_EQ(_reports.Entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, ReportToolSignalTest,
                         ::testing::Values(SignalCase{"interrupt_named_output", SIGINT, true, 130},
                                           SignalCase{"terminate_named_output", SIGTERM, true, 143},
                                           SignalCase{"interrupt_default_name", SIGINT, false, 130},
                                           // The terminal closed: handled as the two above.
                                           SignalCase{"hang_up_named_output", SIGHUP, true, 129},
                                           SignalCase{"hang_up_default_name", SIGHUP, false, 129}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// Links and devices named by -o: the link's target takes the report, the
// device is written in place, a file written again keeps its mode.
TEST_F(ReportToolProcessSafetyTest, output_links_devices_and_modes_are_respected) {
  ZORWriteWholeFile(_work / "in.csv", "a\n1\n");
  ZORWriteWholeFile(_work / "target.xml", "old");
  ASSERT_EQ(::chmod((_work / "target.xml").c_str(), 0600), 0);
  ASSERT_EQ(::symlink((_work / "target.xml").c_str(), (_reports / "link.xml").c_str()), 0);
  EXPECT_EQ(ExitStatus(StartTool({"-o", _reports / "link.xml", _work / "in.csv"}, _work / "out")), 0);
  struct stat info {};
  ASSERT_EQ(::lstat((_reports / "link.xml").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(::stat((_work / "target.xml").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_TRUE(ZORXmlReadBack(_work / "target.xml").Parsed());
  // A device made like /dev/null, never the system's own.
  const std::string null = ZORMakeCharacterDevice(_work / "null", 1, 3);
  if (null.empty()) GTEST_SKIP() << "device nodes cannot be made here";
  EXPECT_EQ(ExitStatus(StartTool({"-o", null, _work / "in.csv"}, _work / "out")), 0);
  ASSERT_EQ(::lstat(null.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

}  // namespace
