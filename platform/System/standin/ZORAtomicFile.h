// The stand-in's own, not the host's.
// ZORAtomicFile: writes a file so that readers see either the old content
// or the new one, never a part, and so that nobody who shares the folder
// can redirect the write. The stand-in's own writer (its preference
// repository, its tools), not part of the host's contract.
//
// Open creates a temporary file in the target's own folder under a short
// unpredictable name (".zor-" and twelve random characters, so a target
// name of up to 255 bytes still works), with O_CREAT|O_EXCL|O_NOFOLLOW and
// mode 0600: a name planted beforehand, or a link under it, makes the
// creation fail and another name is drawn. The temporary file is locked
// (flock) while it is written, so that RemoveLeftOverTemporaries never
// takes a living writer's for a killed one's. Commit gives the file the mode
// of the file it replaces (for a new file the mode the caller gave, else
// 0666 less the umask), tries to keep that file's owner and group, and
// renames it over the target.
//
// The target is resolved first:
// - a symbolic link is followed (link by link, up to 40) and its final
//   target is replaced in that target's own folder; the link stays. A link
//   that the kernel would refuse to follow (one in a sticky world-writable
//   folder owned by neither the caller nor the folder's owner) is refused
//   with EACCES, as opening it would be;
// - a target that exists and is not a regular file (a device, a FIFO) is
//   opened and written in place: there is nothing to rename over, and
//   TemporaryPath() is empty; so is a link of /proc/<pid>/fd to a pipe
//   or socket, which has no path to follow (/dev/stdout into a pipe),
//   opened through the link itself;
// - a folder is refused with EISDIR.
//
// OpenNew writes a new file only: the name is taken as it is (a link under
// it is not followed, a device or FIFO not written), and Commit puts the
// file under it only where nothing holds it yet, else answers EEXIST and
// leaves what holds the name untouched.
//
// Durability: Plain leaves the flushing to the system: after a crash the
// renamed file may be empty or short (reports take this: they are made
// again). Flushed syncs the file's data before the rename and the folder
// after it, so the new name and content survive a crash once Commit has
// returned 0 (preference files ask for this).
//
// Errors: every operation answers 0 or an errno value. The first failure is
// kept (Error()), later writes do nothing and answer it, and Commit answers
// it after discarding the temporary file, so a caller can say why a write
// failed (ENOSPC, EACCES, ENOENT, EISDIR, ...). When only the folder sync
// after the rename fails, the new content is in place and Commit answers
// that errno. A write past the process's file-size limit is EFBIG only
// where SIGXFSZ is ignored or handled; with its default action the kernel
// ends the process instead.
//
// Not supported: hard links of the target are not kept (the rename gives
// the name a new file); extended attributes and ACLs are not copied.
// Everything runs on one thread: the umask is read once per new file that
// is given no mode of its own.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

class ZORAtomicFile {
 public:
  enum class Durability { Plain, Flushed };
  // As the mode of a new file: 0666 less the process umask.
  static constexpr mode_t kUmaskMode = static_cast<mode_t>(-1);
  // The mode of a file that replaces another: the replaced file's (Kept),
  // or the mode given for new files whatever the replaced one had (Given:
  // a private file stays private even where someone loosened it).
  enum class ModeOfReplaced { Kept, Given };

  ZORAtomicFile() = default;
  // Discards a temporary file that was not committed.
  ~ZORAtomicFile();
  ZORAtomicFile(const ZORAtomicFile&) = delete;
  ZORAtomicFile& operator=(const ZORAtomicFile&) = delete;

  // Prepares the write of i_path; 0 or an errno value. Opening again
  // discards what an earlier Open left uncommitted. i_newFileMode is the
  // mode a file gets when i_path does not exist yet, used as it is (the
  // umask does not narrow it); a replaced file keeps its own unless
  // i_replacedMode is Given.
  int Open(const std::string& i_path, Durability i_durability = Durability::Plain, mode_t i_newFileMode = kUmaskMode,
           ModeOfReplaced i_replacedMode = ModeOfReplaced::Kept);
  // Prepares the write of a new file i_path, as Open does, except that
  // i_path is not resolved and Commit never replaces what holds the name.
  int OpenNew(const std::string& i_path, Durability i_durability = Durability::Plain,
              mode_t i_newFileMode = kUmaskMode);
  // Writes the bytes whole (short writes and EINTR are retried); 0 or the
  // first failure's errno, which is kept.
  int Write(const void* i_data, std::size_t i_size);
  // Puts the file in place; 0 or errno. Without an open file: EBADF. After
  // OpenNew, EEXIST when the name is held (by a file, a link, a folder...):
  // that stays untouched and the temporary file is removed.
  int Commit();
  // Closes and removes the temporary file; the target is left as it was
  // (a device or FIFO written in place keeps what it received).
  void Discard();

  // The first failure's errno, 0 if none (kept after Commit and Discard
  // until the next Open).
  int Error() const { return _error; }
  // The open descriptor (-1 when none is open).
  int Descriptor() const { return _descriptor; }
  // The temporary file's path; empty when nothing is open or when the
  // target is written in place.
  const std::string& TemporaryPath() const { return _temporaryPath; }
  // The file that Commit replaces: the target after its links are followed
  // (after OpenNew, the name as given).
  const std::string& TargetPath() const { return _targetPath; }

  // Open, Write and Commit in one call; 0 or the first failure's errno.
  static int WriteWhole(const std::string& i_path, std::string_view i_content, Durability i_durability,
                        mode_t i_newFileMode = kUmaskMode, ModeOfReplaced i_replacedMode = ModeOfReplaced::Kept);

  // Removes, in i_folder, the temporary files that killed writers left:
  // named as Open names them, the caller's own, unchanged for ten minutes
  // and locked by no writer (each holds its own temporary file locked).
  static void RemoveLeftOverTemporaries(const std::string& i_folder);

  // Moves i_from to i_to only where nothing holds i_to; 0 or errno (EEXIST
  // when something does). Where the file system cannot refuse to replace
  // in a rename, i_from is hard-linked as i_to and then removed.
  static int RenameWithoutReplacing(const std::string& i_from, const std::string& i_to);

  // Removes the temporary files of the ZORAtomicFile objects open in the
  // process. Async-signal-safe (it only calls unlink), for a handler of
  // SIGINT or SIGTERM that then ends the process. The first 16 files open
  // at once are known to it, and paths of up to 4095 bytes.
  static void RemovePendingTemporaryFiles();

 private:
  int _Start(const std::string& i_path, Durability i_durability, bool i_replace);
  int _Fail(int i_error);
  int _OpenInPlace();
  int _CreateTemporary();
  int _CommitInPlace();
  int _CommitTemporary();
  void _Close();
  void _ForgetTemporary();

  int _descriptor = -1;
  int _error = 0;
  Durability _durability = Durability::Plain;
  bool _replace = true;  // false after OpenNew: Commit never replaces the target
  mode_t _mode = 0;
  uid_t _owner = static_cast<uid_t>(-1);
  gid_t _group = static_cast<gid_t>(-1);
  std::string _targetPath;
  std::string _temporaryPath;
  int _pendingSlot = -1;  // where RemovePendingTemporaryFiles finds the temporary path
};
