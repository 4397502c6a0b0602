// zorkiv-report at its edges, as a careful user and an unlucky one meet
// them: an output that is one of the inputs, an earlier report under the
// name of an unattended run that fails, a file-size limit, a reader that
// goes away, an endless input. The faults of a process are met by real
// processes: limits set in the child, signals sent to it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ZORChildProcess.h"
#include "ZORFileFaults.h"
#include "ZORKivReportToolFixture.h"
#include "ZORTestEnvironment.h"
#include "ZORXmlReadBack.h"

namespace {

// A CSV of i_rows rows whose notes hold two lines: a report of a few MB
// takes long enough to be caught while it is written.
std::string RowsCsv(int i_rows) {
  std::string rows = "Id,Name,Notes\n";
  for (int row = 1; row <= i_rows; ++row)
    rows += std::to_string(row) + ",cable " + std::to_string(row) + ",\"two\nlines\"\n";
  return rows;
}

bool HasTemporaryFile(const ZORTemporaryFolder& i_folder) {
  for (const std::string& name : i_folder.Entries())
    if (name.rfind(".zorkiv-", 0) == 0) return true;
  return false;
}

// Waits until a report is being written in i_folder; false after 60 s.
bool WaitForTemporaryFile(const ZORTemporaryFolder& i_folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (HasTemporaryFile(i_folder)) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// Runs of the tool as processes: the default output folder (TMPDIR) is
// _reports, inputs and captured outputs live in _work.
class ReportToolEdgeTest : public ::testing::Test {
 protected:
  ReportToolEdgeTest() {
    _env.Unset("WEV_TOJ_OUT");
    _env.Unset("TOJ_LOG_NAME");
    _env.Set("TMPDIR", _reports.Path());
  }
  pid_t Start(const std::vector<std::string>& i_arguments, const ZORChildSetup& i_setup = {},
              const std::vector<std::pair<std::string, std::string>>& i_environment = {}) {
    return ZORForkToolProcess(ZORKIV_REPORT_TOOL, i_arguments, _work / "stdout", _work / "stderr", i_environment,
                              i_setup);
  }
  ZORChildOutcome Run(const std::vector<std::string>& i_arguments, const ZORChildSetup& i_setup = {},
                      const std::vector<std::pair<std::string, std::string>>& i_environment = {}) {
    return ZORWaitChild(Start(i_arguments, i_setup, i_environment));
  }
  std::string Err() const { return ZORReadWholeFile(_work / "stderr"); }
  std::string Input(const std::string& i_name, const std::string& i_bytes) {
    ZORWriteWholeFile(_work / i_name, i_bytes);
    return _work / i_name;
  }

  ZOREnvironmentGuard _env;
  ZORTemporaryFolder _reports;
  ZORTemporaryFolder _work;
};

// ---------------------------------------------------------------------
// An output that is one of the inputs.

struct SameFileCase {
  const char* name;
  // The output argument for the input "in.csv" of folder i_folder.
  std::string (*output)(const std::string& i_folder);
};
// Shown by its row name in test listings.
void PrintTo(const SameFileCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolOutputIsInputTest : public ZORKivReportToolFixture,
                                    public ::testing::WithParamInterface<SameFileCase> {};

// Given an output that names an input (by its name, through a link, or
// through a parent step), the run refuses before writing, names both, and
// the input keeps its bytes.
TEST_P(ReportToolOutputIsInputTest, is_refused_and_the_input_is_left_as_it_was) {
  const std::string csv = "Cable,From\nW1,X1\n";
  const std::string input = File("in.csv", csv);
  ASSERT_EQ(::mkdir((_folder / "sub").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(input.c_str(), (_folder / "link.xml").c_str()), 0);
  ASSERT_EQ(::link(input.c_str(), (_folder / "hard.xml").c_str()), 0);
  const std::string output = GetParam().output(_folder.Path());
  EXPECT_EQ(Run({"-o", output, File("other.csv", "A\n1\n"), input}), 1);
  EXPECT_NE(_err.str().find("'" + output + "'"), std::string::npos) << _err.str();
  EXPECT_NE(_err.str().find("'" + input + "'"), std::string::npos) << _err.str();
  EXPECT_EQ(ZORReadWholeFile(input), csv);
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"hard.xml", "in.csv", "link.xml", "other.csv", "sub"}));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ReportToolOutputIsInputTest,
    ::testing::Values(SameFileCase{"by_its_name", [](const std::string& i_f) { return i_f + "/in.csv"; }},
                      SameFileCase{"through_a_link", [](const std::string& i_f) { return i_f + "/link.xml"; }},
                      SameFileCase{"through_a_parent_step",
                                   [](const std::string& i_f) { return i_f + "/sub/../in.csv"; }},
                      SameFileCase{"as_a_hard_link", [](const std::string& i_f) { return i_f + "/hard.xml"; }}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// ---------------------------------------------------------------------
// An earlier complete report under the name of an unattended run.

class ReportToolEarlierReportTest : public ReportToolEdgeTest {
 protected:
  ReportToolEarlierReportTest() {
    _unattended = {{"WEV_TOJ_OUT", _reports.Path()}, {"TOJ_LOG_NAME", "Run7"}};
    // Both runs name their report Run7_cables_EXPORT_1.xml.
    EXPECT_EQ(Run({Input("cables.csv", "Cable\nW1\n")}, {}, _unattended).exitCode, 0);
    _earlier = ZORReadWholeFile(_report);
    EXPECT_NE(_earlier.find("W1"), std::string::npos);
    EXPECT_EQ(::mkdir((_work / "big").c_str(), 0755), 0);
    Input("big/cables.csv", RowsCsv(300000));
  }
  std::vector<std::pair<std::string, std::string>> _unattended;
  std::string _report = _reports / "Run7_cables_EXPORT_1.xml";
  std::string _earlier;
};

struct SignalCase {
  const char* name;
  int signal;
};
// Shown by its row name in test listings.
void PrintTo(const SignalCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolEarlierReportSignalTest : public ReportToolEarlierReportTest,
                                          public ::testing::WithParamInterface<SignalCase> {};

// Given the earlier report, when the next run is interrupted while it
// writes, then the earlier report is still there, whole.
TEST_P(ReportToolEarlierReportSignalTest, survives_an_interrupted_run) {
  const pid_t run = Start({_work / "big/cables.csv"}, {}, _unattended);
  ASSERT_TRUE(WaitForTemporaryFile(_reports)) << "the run never started its report";
  ASSERT_EQ(::kill(run, GetParam().signal), 0);
  EXPECT_EQ(ZORWaitChild(run).exitCode, 128 + GetParam().signal);
  EXPECT_EQ(ZORReadWholeFile(_report), _earlier);
  EXPECT_EQ(_reports.Entries(), std::vector<std::string>{"Run7_cables_EXPORT_1.xml"});
}

INSTANTIATE_TEST_SUITE_P(Signals, ReportToolEarlierReportSignalTest,
                         ::testing::Values(SignalCase{"interrupt", SIGINT}, SignalCase{"terminate", SIGTERM},
                                           SignalCase{"hang_up", SIGHUP}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The same with a disk that fills up: the run fails and says why.
TEST_F(ReportToolEarlierReportTest, survives_a_run_that_fills_the_disk) {
  ASSERT_EQ(::mkdir((_work / "mid").c_str(), 0755), 0);
  Input("mid/cables.csv", RowsCsv(20000));  // a report of some MB
  ZORChildSetup limited;
  limited.fileSizeLimit = rlim_t{256} * 1024;
  EXPECT_EQ(Run({_work / "mid/cables.csv"}, limited, _unattended).exitCode, 1);
  EXPECT_NE(Err().find("File too large"), std::string::npos) << Err();
  EXPECT_EQ(ZORReadWholeFile(_report), _earlier);
  EXPECT_EQ(_reports.Entries(), std::vector<std::string>{"Run7_cables_EXPORT_1.xml"});
}

// ---------------------------------------------------------------------
// Write failures that end a process by default: a file-size limit, a
// reader that goes away.

struct SizeLimitCase {
  const char* name;
  bool namedOutput;
};
// Shown by its row name in test listings.
void PrintTo(const SizeLimitCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolSizeLimitTest : public ReportToolEdgeTest, public ::testing::WithParamInterface<SizeLimitCase> {};

// Given a file-size limit (ulimit -f) below the report's size, the run
// ends with "File too large" like any write error, and leaves nothing.
TEST_P(ReportToolSizeLimitTest, is_a_write_error_with_its_message) {
  const std::string input = Input("cables.csv", RowsCsv(20000));
  std::vector<std::string> arguments{input};
  if (GetParam().namedOutput) arguments = {"-o", _reports / "named.xml", input};
  ZORChildSetup limited;
  limited.fileSizeLimit = rlim_t{64} * 1024;
  const ZORChildOutcome outcome = Run(arguments, limited);
  EXPECT_EQ(outcome.exitCode, 1) << outcome.Describe();
  EXPECT_NE(Err().find("File too large"), std::string::npos) << Err();
  EXPECT_EQ(_reports.Entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Outputs, ReportToolSizeLimitTest,
                         ::testing::Values(SizeLimitCase{"named_output", true}, SizeLimitCase{"default_name", false}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// Given a FIFO whose reader reads a little and goes away, the run ends
// with "Broken pipe", not silently by SIGPIPE.
TEST_F(ReportToolEdgeTest, a_reader_that_goes_away_is_a_write_error_with_its_message) {
  const std::string fifo = _reports / "pipe.xml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread reader([&] {
    const int end = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    char some[1000];
    if (end >= 0) {
      [[maybe_unused]] const ssize_t got = ::read(end, some, sizeof some);
      ::close(end);
    }
  });
  const ZORChildOutcome outcome = Run({"-o", fifo, Input("cables.csv", RowsCsv(50000))});
  reader.join();
  EXPECT_EQ(outcome.exitCode, 1) << outcome.Describe();
  EXPECT_NE(Err().find("Broken pipe"), std::string::npos) << Err();
}

// ---------------------------------------------------------------------
// Inputs read twice are kept in the user's temporary folder (TMPDIR).

struct SpoolCase {
  const char* name;
  const char* input;     // "/dev/zero" or a text
  const char* tmpdir;    // relative to the work folder
  rlim_t fileSizeLimit;  // the spool's "disk"
  const char* cause;
};
// Shown by its row name in test listings.
void PrintTo(const SpoolCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportToolSpoolTest : public ReportToolEdgeTest, public ::testing::WithParamInterface<SpoolCase> {};

// Given an input that must be kept (a device, a pipe), the copy goes to
// TMPDIR; when TMPDIR cannot take it (missing, full), the run ends with
// a clear error that names the folder, whatever the input's length.
TEST_P(ReportToolSpoolTest, the_copy_goes_to_tmpdir_and_its_failure_is_said) {
  const SpoolCase& c = GetParam();
  const std::string spool = _work / c.tmpdir;
  std::vector<std::string> arguments{std::string(c.input) == "/dev/zero" ? "/dev/zero" : "-"};
  const int text = ::open(Input("text.csv", c.input).c_str(), O_RDONLY | O_CLOEXEC);
  ZORChildSetup setup;
  setup.standardInput = text;
  setup.fileSizeLimit = c.fileSizeLimit;
  setup.watchdogSeconds = 30;
  const ZORChildOutcome outcome = Run(arguments, setup, {{"TMPDIR", spool}});
  ::close(text);
  EXPECT_EQ(outcome.exitCode, 1) << outcome.Describe();
  EXPECT_NE(Err().find("in '" + spool + "': " + c.cause), std::string::npos) << Err();
}

INSTANTIATE_TEST_SUITE_P(Spools, ReportToolSpoolTest,
                         ::testing::Values(SpoolCase{"standard_input_and_a_missing_tmpdir", "A\n1\n", "missing",
                                                     RLIM_INFINITY, "No such file or directory"},
                                           SpoolCase{"an_endless_device_and_a_full_tmpdir", "/dev/zero", ".", 1 << 20,
                                                     "File too large"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
