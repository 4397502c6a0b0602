// A fixture that runs zorkiv-report in the test process, on files of a test
// folder of its own, with the default output folder pointed there too.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ZORKivReportTool.h"
#include "ZORKivReporterStateReset.h"
#include "ZORShellSeams.h"
#include "ZORTestEnvironment.h"

// The sample is blue, and unattended runs count their reports: each test
// starts, and leaves the process, with the default colours and the counter
// at 0.
class ZORKivReportToolFixture : public ::testing::Test {
 protected:
  ZORKivReportToolFixture() {
    _env.Unset("WEV_TOJ_OUT");
    _env.Set("TMPDIR", _folder.Path());
  }
  // i_text with each "{dir}" replaced by the test folder.
  std::string Expand(std::string i_text) const {
    for (std::size_t at; (at = i_text.find("{dir}")) != std::string::npos;) i_text.replace(at, 5, _folder.Path());
    return i_text;
  }
  // Runs the tool; "{dir}" in an argument stands for the test folder.
  int Run(std::vector<std::string> i_arguments, const std::string& i_stdin = "") {
    for (auto& argument : i_arguments) argument = Expand(argument);
    std::istringstream in(i_stdin);
    _out.str("");
    _err.str("");
    ZORKivReportToolStreams streams{in, _out, _err, false};
    return ZORKivRunReportTool(i_arguments, streams);
  }
  // Writes a file of the test folder and gives its path.
  std::string File(const std::string& i_name, const std::string& i_bytes) {
    ZORWriteWholeFile(_folder / i_name, i_bytes);
    return _folder / i_name;
  }

  ZOREnvironmentGuard _env;
  ZORTemporaryFolder _folder;
  std::ostringstream _out, _err;
  ZORKivReporterStateReset _reporterState;
};
