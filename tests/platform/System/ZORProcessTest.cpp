/*
 * Checks the environment, temporary folder, clock and shell-open functions against a controlled
 * process state. Environment changes go through ZOREnvironmentGuard, and the clock and the opener
 * are replaced through seams that the tests clear again. The shell tests come in two kinds: some
 * start a real child process, a script named xdg-open placed first on PATH that records its
 * arguments in a file, and one installs a callback instead. Because the script runs on its own,
 * its record has to be waited for before it is read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "ZORProcess.h"
#include "ZORShell.h"
#include "ZORShellSeams.h"
#include "ZORStringViews.h"
#include "ZORTestEnvironment.h"
#include "ZORTime.h"
#include "ZORTimeSeam.h"

namespace {

// A variable set to empty text is told apart from an unset one: the first gives a pointer to "",
// the second null. A null or empty name also gives null.
TEST(ProcessEnvironmentTest, get_env_gives_the_value_or_null) {
  ZOREnvironmentGuard env;
  env.Set("ZOR_TEST_VARIABLE", "value with spaces");
  ASSERT_NE(ZORGetEnv("ZOR_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(ZORGetEnv("ZOR_TEST_VARIABLE"), "value with spaces");
  env.Set("ZOR_TEST_VARIABLE", "");
  ASSERT_NE(ZORGetEnv("ZOR_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(ZORGetEnv("ZOR_TEST_VARIABLE"), "");
  env.Unset("ZOR_TEST_VARIABLE");
  EXPECT_EQ(ZORGetEnv("ZOR_TEST_VARIABLE"), nullptr);
  EXPECT_EQ(ZORGetEnv(nullptr), nullptr);
  EXPECT_EQ(ZORGetEnv(""), nullptr);
}

struct TempCase {
  const char* name;
  const char* tmpdir;  // null: unset
  const char* expected;
};
// Shown by its row name in test listings.
void PrintTo(const TempCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class TempDirectoryTest : public ::testing::TestWithParam<TempCase> {};

// An unset and an empty TMPDIR both fall back to /tmp. Trailing slashes are dropped, so
// "/var/tmp/me//" gives "/var/tmp/me", but "/" stays whole because it would otherwise become
// empty.
TEST_P(TempDirectoryTest, follows_tmpdir) {
  ZOREnvironmentGuard env;
  if (GetParam().tmpdir)
    env.Set("TMPDIR", GetParam().tmpdir);
  else
    env.Unset("TMPDIR");
  EXPECT_EQ(ZORStr(ZORGetTempDirectory()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, TempDirectoryTest,
                         ::testing::Values(TempCase{"unset", nullptr, "/tmp"}, TempCase{"empty", "", "/tmp"},
                                           TempCase{"set", "/var/tmp/me", "/var/tmp/me"},
                                           TempCase{"trailing_slashes", "/var/tmp/me//", "/var/tmp/me"},
                                           TempCase{"root", "/", "/"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

class TimeTest : public ::testing::Test {
 protected:
  // The C library keeps its own copy of the time zone, so tzset has to follow the change of TZ for
  // the expected texts to hold on a machine in another zone.
  void SetUp() override {
    _env.emplace();
    _env->Set("TZ", "UTC");
    ::tzset();
  }
  // The order matters: the guard is destroyed first, which puts TZ back, and only then does tzset
  // reread it. The other way round, later tests would keep running in UTC.
  void TearDown() override {
    ZORTimeSeam::SetClock({});
    _env.reset();
    ::tzset();
  }
  // Optional, so that TearDown can end the guard at a chosen moment, before its call of tzset, and
  // not when the fixture is destroyed.
  std::optional<ZOREnvironmentGuard> _env;
};

TEST_F(TimeTest, convert_to_string_uses_strftime_directives) {
  ZORTimeSeam::SetClock([] { return std::time_t{1706715902}; });  // 2024-01-31 15:45:02 UTC
  EXPECT_EQ(ZORUtf8(ZORTime().ConvertToString("_%Y%m%d_%H%M%S", 0)), "_20240131_154502");
  EXPECT_EQ(ZORUtf8(ZORTime().ConvertToString("%d/%m %%", 0)), "31/01 %");
  EXPECT_EQ(ZORUtf8(ZORTime().ConvertToString("", 0)), "");
  EXPECT_EQ(ZORUtf8(ZORTime().ConvertToString(nullptr, 0)), "");
}

// SetClock returns the clock it replaces, so the assertion on previous proves that the fixed clock
// was installed until then. The last check needs only a time later than November 2023, which no
// clock stuck at 0 would give.
TEST_F(TimeTest, the_system_clock_is_back_when_the_seam_is_cleared) {
  ZORTimeSeam::SetClock([] { return std::time_t{0}; });
  EXPECT_EQ(ZORTime().GetSeconds(), 0);
  const ZORTimeSeam::Clock previous = ZORTimeSeam::SetClock({});
  ASSERT_TRUE(previous);
  EXPECT_GT(ZORTime().GetSeconds(), std::time_t{1700000000});
}

// The real opener, run against a stand-in xdg-open found on PATH that
// records each of its arguments on its own line.
class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _record = _folder / "arguments.txt";
    const std::string script = _folder / "xdg-open";
    ZORWriteWholeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + _record +
                                  ".part'\nmv '" + _record + ".part' '" + _record + "'\n");
    ::chmod(script.c_str(), 0755);
  }
  // Waits for the stand-in to finish (its output appears whole, by rename).
  std::string RecordedArguments() const {
    // Waits at most 500 times 20 ms, about ten seconds, so an opener that never runs ends in a
    // failed comparison and not in a hang.
    for (int i = 0; i < 500 && ::access(_record.c_str(), F_OK) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ZORReadWholeFile(_record);
  }
  // Follows the Windows convention for the result: a value above 32 means that the open was
  // started, 32 or less is an error.
  static std::intptr_t Open(const std::u16string& i_path) {
    return ShellExecuteW(nullptr, u"open", i_path.c_str(), nullptr, nullptr, 1);
  }
  // ASCII paths only.
  static std::u16string Utf16Of(const std::string& i_path) { return std::u16string(i_path.begin(), i_path.end()); }
  ZORTemporaryFolder _folder;
  ZOREnvironmentGuard _env;
  std::string _record;
};

TEST_F(ShellOpenTest, passes_the_path_as_one_argument_without_a_shell) {
  _env.Set("PATH", _folder.Path() + ":/usr/bin:/bin");
  // Holds a space, a semicolon, both forms of command substitution and quotes. If a shell read
  // this path, it would split it and run touch, creating the file "injected". The record must
  // therefore be one line equal to the path, and that file must be absent; it is looked for only
  // after the opener has finished.
  const std::string path = "/tmp/a b;touch " + _folder.Path() + "/injected $(id) `id` 'q'.xml";
  EXPECT_GT(Open(Utf16Of(path)), 32);
  EXPECT_EQ(RecordedArguments(), path + "\n");
  EXPECT_NE(::access((_folder / "injected").c_str(), F_OK), 0);
}

struct OpenedPathCase {
  const char* name;
  std::u16string given;
  const char* opened;  // the argument xdg-open receives
};
// Shown by its row name in test listings.
void PrintTo(const OpenedPathCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ShellOpenedPathTest : public ShellOpenTest, public ::testing::WithParamInterface<OpenedPathCase> {};

TEST_P(ShellOpenedPathTest, the_opener_gets_the_path_as_this_system_writes_it) {
  _env.Set("PATH", _folder.Path() + ":/usr/bin:/bin");
  EXPECT_GT(Open(GetParam().given), 32);
  EXPECT_EQ(RecordedArguments(), std::string(GetParam().opened) + "\n");
}

// The last two rows differ in whether the UTF-16 unit has its partner: U+1F50C is the pair D83D
// DD0C and becomes the four bytes F0 9F 94 8C, while D800 alone has no UTF-8 form and becomes
// U+FFFD, the bytes EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Paths, ShellOpenedPathTest,
    ::testing::Values(
        // The opener would read "-report.xml" as an option of its own.
        OpenedPathCase{"a_leading_dash_becomes_a_relative_path", u"-report.xml", "./-report.xml"},
        OpenedPathCase{"a_network_path_gets_slashes", u"\\\\server/share/r.xml", "//server/share/r.xml"},
        OpenedPathCase{"accents_arrive_as_utf8", u"/tmp/r\u00e9sum\u00e9.xml", "/tmp/r\xC3\xA9sum\xC3\xA9.xml"},
        OpenedPathCase{"a_surrogate_pair_is_one_character", u"/tmp/\U0001F50C.xml", "/tmp/\xF0\x9F\x94\x8C.xml"},
        OpenedPathCase{"a_lone_surrogate_is_replaced", std::u16string(u"/tmp/") + char16_t(0xD800) + u".xml",
                       "/tmp/\xEF\xBF\xBD.xml"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(ShellOpenTest, answers_thirty_two_or_less_when_no_opener_can_start) {
  // PATH names a single folder that does not exist, so no opener is found even on a machine that
  // has one. An empty and a null path give an error result as well.
  _env.Set("PATH", _folder.Path() + "/nowhere");
  EXPECT_LE(Open(u"/tmp/report.xml"), 32);
  EXPECT_LE(Open(u""), 32);
  EXPECT_LE(ShellExecuteW(nullptr, u"open", nullptr, nullptr, nullptr, 1), 32);
}

// The opener's own result, 7, is handed back to the caller unchanged. The operation name is
// compared without regard to case, and "print" is answered with 31 without reaching the opener.
TEST(ShellSeamTest, an_installed_opener_sees_the_open_operation_only) {
  std::vector<std::string> seen;
  ZORShellSetOpener([&seen](const char* i_path) -> std::intptr_t {
    seen.push_back(i_path);
    return 7;
  });
  EXPECT_EQ(ShellExecuteW(nullptr, u"open", u"/tmp/x.xml", nullptr, nullptr, 1), 7);
  EXPECT_EQ(ShellExecuteW(nullptr, u"OPEN", u"/tmp/y.xml", nullptr, nullptr, 1), 7);
  EXPECT_EQ(ShellExecuteW(nullptr, u"print", u"/tmp/z.xml", nullptr, nullptr, 1), 31);
  EXPECT_EQ(seen, (std::vector<std::string>{"/tmp/x.xml", "/tmp/y.xml"}));
  // The opener refers to the local vector seen, so it has to be removed before the test returns.
  // The true result shows that it was still installed.
  EXPECT_TRUE(ZORShellSetOpener({}));
}

}  // namespace
