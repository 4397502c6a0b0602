// Both tools as a user and a script meet them, as real processes: --help
// and --version, the exit statuses, the workbook into a pipe, and a
// desktop that cannot open the workbook.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <set>

#include "ZORTestEnvironment.h"
#include "ZORToolProcess.h"
#include "ZORXmlReadBack.h"

namespace {

struct Tool {
  const char* name;
  const char* program;
  const char* row;  // the test's row name
};
const Tool kTools[] = {{"zorkiv-report", ZORKIV_REPORT_TOOL, "report"}, {"zorkiv-demo", ZORKIV_DEMO, "demo"}};

class ToolConventionsTest : public ::testing::TestWithParam<Tool> {
 protected:
  ZORToolProcessResult Run(const std::vector<std::string>& i_arguments) {
    return ZORRunToolProcess(GetParam().program, i_arguments, _folder.Path(), {{"TMPDIR", _folder.Path()}});
  }
  ZORTemporaryFolder _folder;
};
void PrintTo(const Tool& i_tool, std::ostream* o_stream) { *o_stream << i_tool.name; }

TEST_P(ToolConventionsTest, version_names_the_tool_the_package_and_the_licence) {
  const ZORToolProcessResult result = Run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(GetParam().name) + " (ZORKivCommonUI) " ZORKIV_VERSION
                                                       "\nLicensed under the Apache License, Version 2.0.\n");
  EXPECT_EQ(result.err, "");
}

// The options that a text names: "--word" and "-x" at the start of a help line.
std::set<std::string> OptionsOfHelp(const std::string& i_help) {
  std::set<std::string> options;
  const std::regex option(R"(^  (?:(-[a-z]), )?\s*(--[a-z-]+))");
  std::istringstream in(i_help);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, option)) continue;
    if (match[1].matched) options.insert(match[1]);
    options.insert(match[2]);
  }
  return options;
}

// The manual page names each option of --help (in the man macros' "\-").
TEST_P(ToolConventionsTest, help_says_every_option_the_themes_the_status_and_an_example_as_the_manual_does) {
  const ZORToolProcessResult result = Run({"--help"});
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  for (const char* part :
       {"Usage: ", "\nOptions:\n", "\nThemes: ", "\nEnvironment: ", "\nExit status: ", "\nExample:\n"})
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  const std::set<std::string> options = OptionsOfHelp(result.out);
  EXPECT_TRUE(options.count("--help") && options.count("--version")) << result.out;
  const std::string manual = ZORReadWholeFile(std::string(ZORKIV_MAN_DIR "/") + GetParam().name + ".1.in");
  ASSERT_FALSE(manual.empty());
  for (std::string option : options) {
    for (std::size_t at = 0; (at = option.find('-', at)) != std::string::npos; at += 2) option.insert(at, "\\");
    EXPECT_NE(manual.find(option), std::string::npos) << option << " is not in the manual page";
  }
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolConventionsTest, ::testing::ValuesIn(kTools),
                         [](const auto& i_info) { return std::string(i_info.param.row); });

struct StatusCase {
  const char* name;
  const char* program;
  std::vector<std::string> arguments;  // "{dir}" stands for the test folder
  int status;
};
void PrintTo(const StatusCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ToolStatusTest : public ::testing::TestWithParam<StatusCase> {};

// 0 success, 1 failure, 2 usage error, in both tools; each failure says
// why on one line of standard error.
TEST_P(ToolStatusTest, exits_with_the_status_of_what_happened) {
  ZORTemporaryFolder folder;
  ZORWriteWholeFile(folder / "a.csv", "Name,Size\nW1,2\n");
  ZORWriteWholeFile(folder / "file", "");
  std::vector<std::string> arguments = GetParam().arguments;
  for (auto& argument : arguments)
    if (argument.rfind("{dir}", 0) == 0) argument = folder.Path() + argument.substr(5);
  const ZORToolProcessResult result =
      ZORRunToolProcess(GetParam().program, arguments, folder.Path(), {{"TMPDIR", folder.Path()}});
  EXPECT_EQ(result.status, GetParam().status) << result.err;
  if (GetParam().status != 0) {
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(
        result.err.rfind(std::string(GetParam().name).rfind("demo", 0) == 0 ? "zorkiv-demo: " : "zorkiv-report: ", 0),
        0u)
        << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ToolStatusTest,
    ::testing::Values(
        StatusCase{"report_written", ZORKIV_REPORT_TOOL, {"-o", "{dir}/o.xml", "{dir}/a.csv"}, 0},
        StatusCase{"report_missing_input", ZORKIV_REPORT_TOOL, {"-o", "{dir}/o.xml", "{dir}/none.csv"}, 1},
        StatusCase{"report_unknown_column", ZORKIV_REPORT_TOOL, {"--hidden", "Colour", "{dir}/a.csv"}, 1},
        StatusCase{"report_unwritable_output", ZORKIV_REPORT_TOOL, {"-o", "{dir}/no/o.xml", "{dir}/a.csv"}, 1},
        StatusCase{"report_unknown_option", ZORKIV_REPORT_TOOL, {"--colour", "{dir}/a.csv"}, 2},
        StatusCase{"report_option_without_value", ZORKIV_REPORT_TOOL, {"{dir}/a.csv", "--theme"}, 2},
        StatusCase{"report_bad_separator", ZORKIV_REPORT_TOOL, {"--separator", "|", "{dir}/a.csv"}, 2},
        StatusCase{"demo_whole_tour", ZORKIV_DEMO, {"--quiet", "--out", "{dir}/tour"}, 0},
        StatusCase{"demo_folder_that_is_a_file", ZORKIV_DEMO, {"--out", "{dir}/file"}, 1},
        StatusCase{"demo_unknown_option", ZORKIV_DEMO, {"--loud"}, 2},
        StatusCase{"demo_option_without_value", ZORKIV_DEMO, {"--out"}, 2}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// Runs i_command in bash with pipefail in i_folder, zorkiv-report as "$0":
// a pipeline's status is its first failure.
ZORToolProcessResult RunPipeline(const ZORTemporaryFolder& i_folder, const std::string& i_command,
                                 const std::vector<std::pair<std::string, std::string>>& i_environment = {}) {
  return ZORRunToolProcess("/bin/bash",
                           {"-c", "set -o pipefail; cd \"$1\"; " + i_command, ZORKIV_REPORT_TOOL, i_folder.Path()},
                           i_folder.Path(), i_environment);
}

// The workbook into a pipe, whichever name standard output goes by: the
// reader gets the whole workbook and no path, and no file is made.
TEST(ToolPipeTest, the_workbook_goes_into_a_pipe_by_dash_and_by_dev_stdout) {
  for (const char* output : {"-", "/dev/stdout", "/dev/fd/1"}) {
    ZORTemporaryFolder folder;
    ZORWriteWholeFile(folder / "in.csv", "Cable,Cores\nW1,\"L1\nN\"\n");
    const ZORToolProcessResult result = RunPipeline(
        folder, "\"$0\" -o " + std::string(output) + " in.csv | cat > got.xml", {{"TMPDIR", folder.Path()}});
    ASSERT_EQ(result.status, 0) << output << ": " << result.err;
    EXPECT_EQ(result.err, "") << output;
    EXPECT_EQ(result.out, "") << output;
    ZORXmlReadBack doc(folder / "got.xml");
    ASSERT_TRUE(doc.Parsed()) << output;
    EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/ss:Table/ss:Row[3]/ss:Cell/ss:Data"), "N") << output;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"got.xml", "in.csv", "stderr", "stdout"})) << output;
  }
}

// A desktop that cannot open the workbook: a warning of the tool's own
// with the opener's reason, the path printed, status 0; an opener that
// works says nothing.
TEST(ToolOpenTest, a_failed_open_is_a_warning_and_the_status_stays_zero) {
  ZORTemporaryFolder folder;
  const std::string opener = folder / "xdg-open";
  ZORWriteWholeFile(opener, "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
  ::chmod(opener.c_str(), 0755);
  const std::vector<std::pair<std::string, std::string>> environment{{"PATH", folder.Path()}};
  const std::string workbook = folder / "o.xml";
  const ZORToolProcessResult failed =
      ZORRunToolProcess(ZORKIV_REPORT_TOOL, {"--open", "-o", workbook}, folder.Path(), environment);
  EXPECT_EQ(failed.status, 0);
  EXPECT_EQ(failed.out, workbook + "\n");
  EXPECT_EQ(failed.err, "zorkiv-report: warning: could not open '" + workbook +
                            "': xdg-open: no method available for opening '" + workbook + "'\n");

  ZORWriteWholeFile(opener, "#!/bin/sh\necho \"$1\" > \"${1%/*}/opened\"\n");
  const ZORToolProcessResult opened =
      ZORRunToolProcess(ZORKIV_REPORT_TOOL, {"--open", "-o", workbook}, folder.Path(), environment);
  EXPECT_EQ(opened.status, 0);
  EXPECT_EQ(opened.err, "");
  EXPECT_EQ(ZORReadWholeFile(folder / "opened"), workbook + "\n");
}

}  // namespace
