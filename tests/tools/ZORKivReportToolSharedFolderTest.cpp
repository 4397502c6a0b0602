// zorkiv-report where others write too: a FIFO that another user planted
// at the output path of a shared folder, and what killed runs left behind.
// Another user is a process of the test's own making (a user id that no
// account holds), so these cases need root and are skipped otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ZORChildProcess.h"
#include "ZORTestEnvironment.h"

namespace {

constexpr uid_t kOtherUser = 54321;  // made by the test: no account holds it

std::string RowsCsv(int i_rows) {
  std::string rows = "Id,Name,Notes\n";
  for (int row = 1; row <= i_rows; ++row)
    rows += std::to_string(row) + ",cable " + std::to_string(row) + ",\"two\nlines\"\n";
  return rows;
}

bool Exists(const std::string& i_path) {
  struct stat info {};
  return ::lstat(i_path.c_str(), &info) == 0;
}

class ReportToolSharedFolderTest : public ::testing::Test {
 protected:
  ReportToolSharedFolderTest() {
    _env.Unset("WEV_TOJ_OUT");
    _env.Set("TMPDIR", _reports.Path());
    // Other users may reach the test's folders, as they reach /tmp.
    ::chmod(_reports.Path().c_str(), 0755);
  }
  ZORChildOutcome Run(const std::vector<std::string>& i_arguments, unsigned int i_watchdog = 60) {
    ZORChildSetup setup;
    setup.watchdogSeconds = i_watchdog;
    return ZORWaitChild(
        ZORForkToolProcess(ZORKIV_REPORT_TOOL, i_arguments, _work / "stdout", _work / "stderr", {}, setup));
  }
  std::string Err() const { return ZORReadWholeFile(_work / "stderr"); }

  ZOREnvironmentGuard _env;
  ZORTemporaryFolder _reports;
  ZORTemporaryFolder _work;
};

// ---------------------------------------------------------------------
// A FIFO at the output path.

struct FifoCase {
  const char* name;
  bool otherUser;  // planted by another user in a sticky world-writable folder
  bool reader;     // the planter reads what comes
  const char* cause;
};
// Shown by its row name in test listings.
void PrintTo(const FifoCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// A process of i_user that makes a FIFO at i_path and, with i_read, reads
// whatever comes into it; it exits with 1 when it received anything.
pid_t PlantFifo(const std::string& i_path, uid_t i_user, bool i_read) {
  const pid_t planter = ::fork();
  if (planter != 0) return planter;
  ::alarm(30);
  if (i_user != ::geteuid() && (::setgid(i_user) != 0 || ::setuid(i_user) != 0)) ::_exit(100);
  if (::mkfifo(i_path.c_str(), 0666) != 0) ::_exit(101);
  if (!i_read) ::_exit(0);
  const int end = ::open(i_path.c_str(), O_RDONLY);  // waits for a writer
  char bytes[4096];
  ssize_t total = 0;
  for (ssize_t got; end >= 0 && (got = ::read(end, bytes, sizeof bytes)) > 0;) total += got;
  ::_exit(total > 0 ? 1 : 0);
}

class ReportToolFifoTest : public ReportToolSharedFolderTest, public ::testing::WithParamInterface<FifoCase> {};

// Given a FIFO at the output path that the run may not write in place, or
// that nobody reads, the run ends at once with a clear error: the planter
// receives nothing and nothing waits for ever.
TEST_P(ReportToolFifoTest, is_not_written_and_does_not_hold_the_run) {
  const FifoCase& c = GetParam();
  if (c.otherUser && ::geteuid() != 0) GTEST_SKIP() << "another user's process can be made only by root";
  const std::string shared = _reports / "shared";
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.otherUser ? 01777 : 0700), 0);
  const std::string fifo = shared + "/report.xml";
  const pid_t planter = PlantFifo(fifo, c.otherUser ? kOtherUser : ::geteuid(), c.reader);
  for (int wait = 0; wait < 2000 && !Exists(fifo); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ZORWriteWholeFile(_work / "in.csv", RowsCsv(100));
  const auto start = std::chrono::steady_clock::now();
  const ZORChildOutcome run = Run({"-o", fifo, _work / "in.csv"}, 15);
  const auto took = std::chrono::steady_clock::now() - start;
  if (c.reader) ::kill(planter, SIGKILL);  // still waiting for a writer: it got nothing
  const ZORChildOutcome planted = ZORWaitChild(planter);
  EXPECT_EQ(run.exitCode, 1) << run.Describe();
  EXPECT_NE(Err().find(c.cause), std::string::npos) << Err();
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_NE(planted.exitCode, 1) << "the planter read the report";
}

INSTANTIATE_TEST_SUITE_P(Fifos, ReportToolFifoTest,
                         ::testing::Values(FifoCase{"another_users_with_its_reader", true, true, "Permission denied"},
                                           FifoCase{"another_users_without_reader", true, false, "Permission denied"},
                                           FifoCase{"own_without_reader", false, false, "no process reads it"}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// ---------------------------------------------------------------------
// What killed runs leave behind.

struct LeftOver {
  const char* name;  // "{killed}" and "{reservation}": the killed run's
  int minutesOld;
  bool otherUser;
  const char* content;
  bool lockedByALivingRun;
  bool removed;
};

void Age(const std::string& i_path, int i_minutes) {
  const std::time_t then = std::time(nullptr) - std::time_t{i_minutes} * 60;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ::utimensat(AT_FDCWD, i_path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Given a run killed with SIGKILL while it wrote under a default name (its
// empty reservation and its temporary file stay) and look-alikes that are
// not plainly its leftovers, when the next run of the same base name
// starts ten minutes later, then the killed run's leftovers are gone and
// every look-alike stays.
TEST_F(ReportToolSharedFolderTest, the_next_run_removes_what_a_killed_run_left_and_nothing_else) {
  ZORWriteWholeFile(_work / "cables.csv", RowsCsv(300000));
  ZORChildSetup setup;
  const pid_t killed =
      ZORForkToolProcess(ZORKIV_REPORT_TOOL, {_work / "cables.csv"}, _work / "stdout", _work / "stderr", {}, setup);
  std::vector<std::string> left;
  for (int wait = 0; wait < 60000 && left.size() < 2; ++wait) {
    left = _reports.Entries();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(::kill(killed, SIGKILL), 0);
  ZORWaitChild(killed);
  left = _reports.Entries();
  ASSERT_EQ(left.size(), 2u) << "a temporary file and a reservation";
  for (const std::string& name : left) Age(_reports / name, 11);

  const bool root = ::geteuid() == 0;
  const std::vector<LeftOver> lookAlikes{
      {"cables_20240101_101011.xml", 11, false, "a report of mine", false, false},
      {"cables_20240101_101012.xml", 5, false, "", false, false},
      {"cables_20240101_101013_2.xml", 11, false, "", false, true},
      {"wires_20240101_101014.xml", 11, false, "", false, false},
      {"cables_notatime.xml", 11, false, "", false, false},
      {".zorkiv-AAAAAAAAAAAA", 11, false, "a run that still writes", true, false},
      {".zorkiv-BBBBBBBBBBBB", 5, false, "young", false, false},
      {".zorkiv-CCCCCCCCCCCC", 11, false, "old and free", false, true},
      {".zorkiv-short", 11, false, "", false, false},
      {"cables_20240101_101015.xml", 11, true, "", false, false},
      {".zorkiv-DDDDDDDDDDDD", 11, true, "another user's", false, false},
  };
  std::vector<int> locks;
  for (const LeftOver& file : lookAlikes) {
    if (file.otherUser && !root) continue;
    const std::string path = _reports / file.name;
    ZORWriteWholeFile(path, file.content);
    if (file.otherUser) {
      ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
    }
    if (file.lockedByALivingRun) {
      locks.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
    }
    Age(path, file.minutesOld);
  }

  ASSERT_EQ(::mkdir((_work / "small").c_str(), 0755), 0);
  ZORWriteWholeFile(_work / "small/cables.csv", "Cable\nW1\n");
  EXPECT_EQ(Run({_work / "small/cables.csv"}).exitCode, 0) << Err();
  // The new run may take the name of the killed run's reservation (same
  // second): then it holds the new report, no empty file.
  for (const std::string& name : left) {
    struct stat info {};
    EXPECT_FALSE(::lstat((_reports / name).c_str(), &info) == 0 && info.st_size == 0) << name << " of the killed run";
    if (name.rfind(".zorkiv-", 0) == 0) {
      EXPECT_FALSE(Exists(_reports / name)) << name << " of the killed run";
    }
  }
  for (const LeftOver& file : lookAlikes)
    if (!file.otherUser || root) {
      EXPECT_EQ(Exists(_reports / file.name), !file.removed) << file.name;
    }
  for (const int lock : locks) ::close(lock);
}

}  // namespace
