// Failed checks reach the application as they happen: through the sink it
// installs, or on standard error when ZOR_CHECK_LOG=stderr says so.
#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "ZORCheck.h"
#include "ZORCheckLogCapture.h"
#include "ZORCheckSink.h"
#include "ZORTestEnvironment.h"

namespace {

// What the process writes on standard error while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() {
    std::fflush(stderr);
    // Keeps the real standard error open under a second descriptor. Redirecting the descriptor,
    // not the stream, also catches what is written without stdio.
    _saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(_file), STDERR_FILENO);
  }
  ~StandardErrorCapture() { Restore(); }
  // Restoring first flushes pending text into the file. The writes left the file position at the
  // end, so without the rewind the loop would read nothing. Later output is no longer captured.
  std::string Text() {
    Restore();
    std::rewind(_file);
    std::string text;
    // An int, because EOF has to stay distinct from the byte values, 0xFF included.
    for (int c; (c = std::fgetc(_file)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  // Called by Text and again by the destructor; the negative _saved makes the second call
  // harmless. The flush must come before the switch, or buffered text would land on the real
  // standard error.
  void Restore() {
    if (_saved < 0) return;
    std::fflush(stderr);
    ::dup2(_saved, STDERR_FILENO);
    ::close(_saved);
    _saved = -1;
  }
  std::FILE* _file = std::tmpfile();
  int _saved = -1;
};

class CheckSinkTest : public ::testing::Test {
 protected:
  // The sinks in these tests refer to local variables, so one left installed would reach into
  // locals that have ended.
  ~CheckSinkTest() override { ZORSetCheckSink({}); }
  ZOREnvironmentGuard _env;
};

TEST_F(CheckSinkTest, an_installed_sink_hears_each_check_and_the_log_still_keeps_it) {
  ZORCheckLogCapture checks;
  std::vector<std::string> heard;
  ZORSetCheckSink([&heard](const ZORCheckEntry& i_entry) { heard.push_back(ZORCheckLine("app", i_entry)); });
  void* missing = nullptr;
  // The three checks must follow on consecutive lines, since the expected texts use this number
  // plus 0, 1 and 2.
  int line = __LINE__ + 1;
  ZOR_CHECK_POINTER(missing);
  ZOR_CHECK_TRUE(1 + 1 == 3);
  ZOR_CHECK_FAILURE("style file \"X.sypstyle\" is not on the resource path");
  const auto at = [line](int i_offset) { return " (ZORCheckSinkTest:" + std::to_string(line + i_offset) + ")"; };
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                "app: internal check failed: null pointer missing" + at(0),
                "app: internal check failed: false 1 + 1 == 3" + at(1),
                "app: internal check failed: failure style file \"X.sypstyle\" is not on the resource path" + at(2)}));
  checks.Expect("missing;1 + 1 == 3;style file \"X.sypstyle\" is not on the resource path");
}

TEST_F(CheckSinkTest, the_environment_sends_checks_to_standard_error_only_when_it_says_so) {
  ZORCheckLogCapture checks;
  // Both halves run in one process, so the variable must be looked at again for the later check
  // and not be remembered from the first.
  _env.Unset("ZOR_CHECK_LOG");
  std::string quiet;
  {
    StandardErrorCapture err;
    ZOR_CHECK_FAILURE("kept in the log alone");
    quiet = err.Text();
  }
  _env.Set("ZOR_CHECK_LOG", "stderr");
  std::string told;
  int line = 0;
  {
    StandardErrorCapture err;
    // Must stay directly above the check whose line it records.
    line = __LINE__ + 1;
    ZOR_CHECK_FAILURE("told at once");
    told = err.Text();
  }
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(told, std::string(program_invocation_short_name) + ": internal check failed: failure told at once (" +
                      "ZORCheckSinkTest:" + std::to_string(line) + ")\n");
  checks.Expect("kept in the log alone;told at once");
}

TEST_F(CheckSinkTest, an_installed_sink_goes_before_the_environment_and_an_empty_one_gives_it_back) {
  ZORCheckLogCapture checks;
  _env.Set("ZOR_CHECK_LOG", "stderr");
  int heard = 0;
  // The call gives back the sink that was installed before: none here, and the counting one when
  // it is taken out below.
  EXPECT_FALSE(ZORSetCheckSink([&heard](const ZORCheckEntry&) { ++heard; }));
  std::string printed;
  {
    StandardErrorCapture err;
    ZOR_CHECK_FAILURE("to the sink");
    EXPECT_TRUE(ZORSetCheckSink({}));
    ZOR_CHECK_FAILURE("to standard error");
    printed = err.Text();
  }
  EXPECT_EQ(heard, 1);
  EXPECT_NE(printed.find("internal check failed: failure to standard error"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("to the sink"), std::string::npos) << printed;
  checks.Expect("to the sink;to standard error");
}

// A sink that fails a check itself is not called again for it; the log keeps both.
TEST_F(CheckSinkTest, a_check_failed_inside_the_sink_is_logged_and_not_sent_again) {
  ZORCheckLogCapture checks;
  int calls = 0;
  ZORSetCheckSink([&calls](const ZORCheckEntry&) {
    ++calls;
    ZOR_CHECK_FAILURE("inside the sink");
  });
  ZOR_CHECK_FAILURE("outside");
  EXPECT_EQ(calls, 1);
  // "outside" comes first, so a check enters the log before the sink hears of it.
  checks.Expect("outside;inside the sink");
}

}  // namespace
