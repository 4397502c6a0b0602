/*
 * Checks a writer that gives a file its new content in one step. Open or OpenNew makes a temporary
 * file beside the target, Write fills it, and Commit puts it in the target's place; until then the
 * target keeps its old content, and a failure or a discard removes the temporary file. Devices and
 * FIFOs are the exception and are written directly. Calls return 0 or an errno value, and the
 * first failure is returned again by later calls. Tests run in a temporary folder of their own and
 * list its entries at the end to show that nothing was left behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "ZORAtomicFile.h"
#include "ZORTestEnvironment.h"

namespace {

using Durability = ZORAtomicFile::Durability;

// Looks at a link itself and not at what it points to. A missing path gives 0, which matches none
// of the modes expected here.
mode_t ModeOf(const std::string& i_path) {
  struct stat info {};
  return ::lstat(i_path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}
bool IsLink(const std::string& i_path) {
  struct stat info {};
  return ::lstat(i_path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The umask belongs to the whole process, so it is fixed at 022 for predictable modes and given
// back afterwards, also when a test sets another one in its body.
class AtomicFileTest : public ::testing::Test {
 protected:
  // umask sets the new mask and returns the old one in a single call. Members are initialized in
  // the order of their declaration, so the folder is made before the mask changes.
  AtomicFileTest() : _savedMask(::umask(022)) {}
  ~AtomicFileTest() override { ::umask(_savedMask); }
  ZORTemporaryFolder _folder;
  mode_t _savedMask;
};

TEST_F(AtomicFileTest, a_new_file_is_private_while_written_and_gets_the_umask_mode_once_committed) {
  ::umask(027);
  ZORAtomicFile file;
  ASSERT_EQ(file.Open(_folder / "new.txt"), 0);
  const std::string temporary = file.TemporaryPath();
  // The temporary file is readable by its owner alone, whatever the umask would allow, so
  // unfinished content is not exposed.
  EXPECT_EQ(ModeOf(temporary), 0600u);
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{temporary.substr(_folder.Path().size() + 1)}));
  ASSERT_EQ(file.Write("hello", 5), 0);
  ASSERT_EQ(file.Commit(), 0);
  EXPECT_EQ(ZORReadWholeFile(_folder / "new.txt"), "hello");
  // The usual 0666 without the bits of 027 is 0640.
  EXPECT_EQ(ModeOf(_folder / "new.txt"), 0640u);
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"new.txt"}));
}

TEST_F(AtomicFileTest, a_replaced_file_keeps_its_mode) {
  // Under the fixture's umask a new file would get 0644. None of these modes equals that, so a
  // match shows that the mode came from the old file.
  for (const mode_t mode : {0600u, 0755u, 0640u}) {
    ZORWriteWholeFile(_folder / "kept.txt", "old");
    ASSERT_EQ(::chmod((_folder / "kept.txt").c_str(), mode), 0);
    ASSERT_EQ(ZORAtomicFile::WriteWhole(_folder / "kept.txt", "new", Durability::Plain), 0);
    EXPECT_EQ(ZORReadWholeFile(_folder / "kept.txt"), "new");
    EXPECT_EQ(ModeOf(_folder / "kept.txt"), mode) << std::oct << mode;
  }
}

TEST_F(AtomicFileTest, the_temporary_name_is_short_unpredictable_and_beside_the_target) {
  // 250 characters is close to the usual limit of 255 for one name, so a temporary name built by
  // adding a suffix to the target's could be refused.
  const std::string longName = _folder / std::string(250, 'n');
  ZORAtomicFile first, second;
  ASSERT_EQ(first.Open(longName), 0);
  // Two writers may have the same target open at once, which works only if their temporary names
  // differ.
  ASSERT_EQ(second.Open(longName), 0);
  EXPECT_NE(first.TemporaryPath(), second.TemporaryPath());
  for (const ZORAtomicFile* file : {&first, &second}) {
    const std::string name = file->TemporaryPath().substr(_folder.Path().size() + 1);
    // rfind with position 0 can match only at the start, so this asks whether the path begins with
    // the folder.
    EXPECT_EQ(file->TemporaryPath().rfind(_folder.Path() + "/", 0), 0u);
    EXPECT_LE(name.size(), 20u) << name;
    EXPECT_EQ(name.find("nnnn"), std::string::npos) << "the name does not come from the target's";
  }
  ASSERT_EQ(first.Write("1", 1), 0);
  ASSERT_EQ(first.Commit(), 0);
  EXPECT_EQ(ZORReadWholeFile(longName), "1");
}

// Given a link to a file in another folder, the link stays and its target
// is replaced, the temporary file made in the target's folder.
TEST_F(AtomicFileTest, a_link_is_followed_and_its_target_replaced_in_its_own_folder) {
  ZORTemporaryFolder elsewhere;
  ZORWriteWholeFile(elsewhere / "real.txt", "old");
  ::chmod((elsewhere / "real.txt").c_str(), 0604);
  ASSERT_EQ(::symlink((elsewhere / "real.txt").c_str(), (_folder / "absolute").c_str()), 0);
  // A relative link is resolved against the folder that holds it, not the working directory.
  // Opening "relative" therefore goes through two links before it reaches real.txt.
  ASSERT_EQ(::symlink("absolute", (_folder / "relative").c_str()), 0);
  ZORAtomicFile file;
  ASSERT_EQ(file.Open(_folder / "relative"), 0);
  EXPECT_EQ(file.TargetPath(), elsewhere / "real.txt");
  // A rename works only within one file system, so the temporary file has to sit beside the final
  // target and not beside the link.
  EXPECT_EQ(file.TemporaryPath().rfind(elsewhere.Path() + "/", 0), 0u) << file.TemporaryPath();
  file.Write("new", 3);
  ASSERT_EQ(file.Commit(), 0);
  EXPECT_TRUE(IsLink(_folder / "absolute"));
  EXPECT_TRUE(IsLink(_folder / "relative"));
  EXPECT_EQ(ZORReadWholeFile(elsewhere / "real.txt"), "new");
  EXPECT_EQ(ModeOf(elsewhere / "real.txt"), 0604u);
  EXPECT_EQ(elsewhere.Entries(), (std::vector<std::string>{"real.txt"}));
}

TEST_F(AtomicFileTest, a_dangling_link_creates_its_target_and_a_loop_is_refused) {
  // The link's target does not exist yet: the write creates made.txt and leaves the link a link.
  ASSERT_EQ(::symlink("made.txt", (_folder / "dangling").c_str()), 0);
  ASSERT_EQ(ZORAtomicFile::WriteWhole(_folder / "dangling", "made", Durability::Flushed), 0);
  EXPECT_EQ(ZORReadWholeFile(_folder / "made.txt"), "made");
  EXPECT_TRUE(IsLink(_folder / "dangling"));
  ASSERT_EQ(::symlink("loop-b", (_folder / "loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", (_folder / "loop-b").c_str()), 0);
  EXPECT_EQ(ZORAtomicFile::WriteWhole(_folder / "loop-a", "x", Durability::Plain), ELOOP);
}

// The kernel refuses to follow a stranger's link in a sticky shared folder;
// so does the file, and the file it points to is untouched.
TEST_F(AtomicFileTest, a_strangers_link_in_a_shared_folder_is_refused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link owned by another user";
  const std::string shared = _folder / "shared";
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  // mkdir is subject to the umask and would leave 0755, so chmod sets the sticky and shared bits
  // explicitly.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ZORWriteWholeFile(_folder / "victim", "precious");
  const std::string link = shared + "/report.xml";
  ASSERT_EQ(::symlink((_folder / "victim").c_str(), link.c_str()), 0);
  // lchown changes the owner of the link; chown would follow it and change the victim instead.
  ASSERT_EQ(::lchown(link.c_str(), 4242, 4242), 0);
  EXPECT_EQ(ZORAtomicFile::WriteWhole(link, "overwritten", Durability::Plain), EACCES);
  EXPECT_EQ(ZORReadWholeFile(_folder / "victim"), "precious");
}

TEST_F(AtomicFileTest, a_replaced_file_keeps_its_owner_where_the_caller_may_give_it) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ZORWriteWholeFile(_folder / "owned", "old");
  // Owner and group differ from each other and from the caller's, so a mix-up of the two or a
  // missing change would show.
  ASSERT_EQ(::chown((_folder / "owned").c_str(), 4242, 4343), 0);
  ASSERT_EQ(ZORAtomicFile::WriteWhole(_folder / "owned", "new", Durability::Plain), 0);
  struct stat info {};
  ASSERT_EQ(::stat((_folder / "owned").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4242u);
  EXPECT_EQ(info.st_gid, 4343u);
}

TEST_F(AtomicFileTest, a_device_is_written_in_place) {
  const std::string null = ZORMakeCharacterDevice(_folder / "null", 1, 3);
  // The helper returns an empty path where the node could not be made, and the test is then
  // skipped rather than failed.
  if (null.empty()) GTEST_SKIP() << "device nodes cannot be made here";
  for (const Durability durability : {Durability::Plain, Durability::Flushed}) {
    ZORAtomicFile file;
    ASSERT_EQ(file.Open(null, durability), 0);
    // An empty temporary path is the sign that the target is written in place.
    EXPECT_TRUE(file.TemporaryPath().empty());
    EXPECT_EQ(file.Write("discarded", 9), 0);
    EXPECT_EQ(file.Commit(), 0);
  }
  struct stat info {};
  ASSERT_EQ(::lstat(null.c_str(), &info), 0);
  // Still a character device: Commit must not have put a regular file where the node was. The
  // flushed round also shows that a device may be written with that durability without an error.
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"null"}));
}

TEST_F(AtomicFileTest, a_fifo_is_written_in_place_for_its_reader) {
  const std::string fifo = _folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing normally waits until someone opens it for reading, so the reader
  // needs a thread of its own or the write would hang.
  std::thread reader([&] { received = ZORReadWholeFile(fifo); });
  const int written = ZORAtomicFile::WriteWhole(fifo, "through the pipe", Durability::Flushed);
  // The thread writes to received, so it may be read only after the join. The reader ends when the
  // writer closes its side.
  reader.join();
  EXPECT_EQ(written, 0);
  EXPECT_EQ(received, "through the pipe");
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"pipe"}));
}

struct FailureCase {
  const char* name;
  const char* path;  // relative to the test folder unless absolute
  int expected;
};
// Shown by its row name in test listings.
void PrintTo(const FailureCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class AtomicFileFailureTest : public AtomicFileTest, public ::testing::WithParamInterface<FailureCase> {};

// Each failure gives its own cause, and nothing is left in the folder but
// what the test put there.
TEST_P(AtomicFileFailureTest, the_cause_of_a_failure_is_given_and_nothing_is_left) {
  ZORWriteWholeFile(_folder / "plain", "plain");
  ASSERT_EQ(::mkdir((_folder / "folder").c_str(), 0755), 0);
  // A path that starts with a slash is taken as it stands; others are joined to the test folder.
  const std::string path = GetParam().path[0] == '/' ? GetParam().path : _folder / GetParam().path;
  EXPECT_EQ(ZORAtomicFile::WriteWhole(path, "content", Durability::Plain), GetParam().expected)
      << std::strerror(GetParam().expected);
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_EQ(ZORReadWholeFile(_folder / "plain"), "plain");
}

// "new/" names a folder by its trailing slash and gives EISDIR although nothing of that name
// exists. In "plain/file" a regular file stands where a folder is needed, hence ENOTDIR and not
// ENOENT.
INSTANTIATE_TEST_SUITE_P(Causes, AtomicFileFailureTest,
                         ::testing::Values(FailureCase{"missing_folder", "missing/file", ENOENT},
                                           FailureCase{"a_folder", "folder", EISDIR},
                                           FailureCase{"trailing_slash", "new/", EISDIR},
                                           FailureCase{"a_file_as_folder", "plain/file", ENOTDIR}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

struct TakenNameCase {
  const char* name;
  bool takenBeforeOpen;  // else taken while the file is written
  // Puts something at the given path, called before or after OpenNew depending on the row.
  void (*take)(const std::string& i_path);
};
void PrintTo(const TakenNameCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class AtomicFileTakenNameTest : public AtomicFileTest, public ::testing::WithParamInterface<TakenNameCase> {};

// A new file never takes the place of what holds its name, even a link to
// nowhere or a FIFO, and leaves no temporary file behind.
TEST_P(AtomicFileTakenNameTest, a_new_file_refuses_a_taken_name_and_leaves_it_untouched) {
  const std::string path = _folder / "taken";
  if (GetParam().takenBeforeOpen) GetParam().take(path);
  struct stat before {};
  ZORAtomicFile file;
  // OpenNew succeeds even when the name is already taken; the refusal comes from Commit, so
  // callers must check its result.
  ASSERT_EQ(file.OpenNew(path), 0);
  if (!GetParam().takenBeforeOpen) GetParam().take(path);
  // lstat describes what holds the name itself, which matters for the dangling link, where stat
  // would fail.
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);
  ASSERT_EQ(file.Write("new", 3), 0);
  EXPECT_EQ(file.Commit(), EEXIST);
  struct stat after {};
  ASSERT_EQ(::lstat(path.c_str(), &after), 0);
  // The same inode shows that the holder was left in place and not removed and made again.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  // Only a regular file can be read back here: reading the FIFO would wait for a writer, and the
  // dangling link leads to nothing.
  if (S_ISREG(after.st_mode)) {
    EXPECT_EQ(ZORReadWholeFile(path), "old");
  }
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"taken"}));
}

void TakeWithFile(const std::string& i_path) { ZORWriteWholeFile(i_path, "old"); }
// A failed ASSERT returns from this helper only, not from the test that called it; the lstat there
// then stops the test.
void TakeWithDanglingLink(const std::string& i_path) { ASSERT_EQ(::symlink("nowhere", i_path.c_str()), 0); }
void TakeWithFifo(const std::string& i_path) { ASSERT_EQ(::mkfifo(i_path.c_str(), 0600), 0); }

// The row taken meanwhile covers the time between OpenNew and Commit, when a check made at opening
// would already be out of date.
INSTANTIATE_TEST_SUITE_P(Holders, AtomicFileTakenNameTest,
                         ::testing::Values(TakenNameCase{"a_file", true, TakeWithFile},
                                           TakenNameCase{"a_file_made_meanwhile", false, TakeWithFile},
                                           TakenNameCase{"a_dangling_link", true, TakeWithDanglingLink},
                                           TakenNameCase{"a_fifo", true, TakeWithFifo}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(AtomicFileTest, an_empty_path_fails_before_touching_anything) {
  ZORAtomicFile file;
  // A failed Open leaves no descriptor, and Commit returns the same cause, so a caller may check
  // the result of Commit alone.
  EXPECT_EQ(file.Open(""), ENOENT);
  EXPECT_EQ(file.Descriptor(), -1);
  EXPECT_EQ(file.Commit(), ENOENT);
}

TEST_F(AtomicFileTest, the_first_failure_is_kept_and_discards_the_temporary_file) {
  ZORTemporaryFolder devices;
  const std::string full = ZORMakeCharacterDevice(devices / "full", 1, 7);
  if (full.empty()) GTEST_SKIP() << "device nodes cannot be made here";
  ZORAtomicFile file;
  // Opening the device succeeds and the failure appears only on writing, which makes it a way to
  // provoke ENOSPC without filling a disk.
  ASSERT_EQ(file.Open(full), 0);
  EXPECT_EQ(file.Write("x", 1), ENOSPC);
  EXPECT_EQ(file.Write("y", 1), ENOSPC);
  EXPECT_EQ(file.Error(), ENOSPC);
  EXPECT_EQ(file.Commit(), ENOSPC);

  ZORWriteWholeFile(_folder / "target", "before");
  ZORAtomicFile other;
  // The second half uses a regular target, where there is a temporary file to remove and old
  // content to keep.
  ASSERT_EQ(other.Open(_folder / "target"), 0);
  ::close(other.Descriptor());  // the descriptor goes bad under the writer
  EXPECT_EQ(other.Write("z", 1), EBADF);
  // Commit must not replace the target once a write has failed, and it returns the cause of that
  // write.
  EXPECT_EQ(other.Commit(), EBADF);
  EXPECT_EQ(ZORReadWholeFile(_folder / "target"), "before");
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"target"}));
}

TEST_F(AtomicFileTest, discarding_or_dropping_an_open_file_leaves_the_target_alone) {
  ZORWriteWholeFile(_folder / "target", "before");
  {
    // Leaves its scope without Commit or Discard, so the destructor has to remove the temporary
    // file.
    ZORAtomicFile dropped;
    ASSERT_EQ(dropped.Open(_folder / "target"), 0);
    dropped.Write("half", 4);
  }
  ZORAtomicFile discarded;
  ASSERT_EQ(discarded.Open(_folder / "target"), 0);
  discarded.Write("half", 4);
  discarded.Discard();
  // After Discard there is nothing left to commit, and Commit says so with EBADF instead of
  // reporting success.
  EXPECT_EQ(discarded.Commit(), EBADF);
  EXPECT_EQ(ZORReadWholeFile(_folder / "target"), "before");
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"target"}));
}

}  // namespace

namespace {

// What a signal handler calls before the process ends: the temporary
// files of open writes go, committed files stay.
TEST_F(AtomicFileTest, pending_temporary_files_are_removed_for_a_signal_handler) {
  // Three writers in different states: one finished, two still open when the removal runs.
  ZORAtomicFile committed, first, second;
  ASSERT_EQ(committed.Open(_folder / "kept"), 0);
  ASSERT_EQ(committed.Commit(), 0);
  ASSERT_EQ(first.Open(_folder / "a"), 0);
  ASSERT_EQ(second.Open(_folder / "b"), 0);
  // The committed file and the two temporary ones; neither "a" nor "b" exists under its own name
  // yet.
  EXPECT_EQ(_folder.Entries().size(), 3u);
  // A static call that needs no writer at hand. first and second are still open, so their
  // destructors run later with their temporary files already gone.
  ZORAtomicFile::RemovePendingTemporaryFiles();
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"kept"}));
}

}  // namespace
