// ZORKivReportFileSystem: every operating-system call of the report
// driver, in one place, so that porting the driver to another system is
// this file and its source. This header is not part of the library's API.
//
// Every operation answers 0 or an errno value; the driver turns them into
// its result codes.
//
// A report is written by the host's XML output at the path that a
// ZORKivReportFile gives (WritePath), and put in place by Commit:
// - a regular file, or none yet: WritePath is a new temporary file in the
//   target's own folder, made here exclusively (O_CREAT|O_EXCL|O_NOFOLLOW,
//   mode 0600, ".zorkiv-" and twelve random characters) and locked
//   (flock) while it lives, so that no other run takes it for a leftover;
//   Commit checks
//   that the temporary name still holds the file made here, gives it the
//   mode of the file it replaces (0666 less the umask for a new file),
//   tries to keep that file's owner and group, and renames it over the
//   target;
// - a symbolic link is followed (up to 40 links) and its final target is
//   replaced in that target's folder; a link in a sticky world-writable
//   folder owned by neither the caller nor the folder's owner is refused
//   with EACCES, as the kernel refuses to follow it;
// - a device or FIFO is written in place (WritePath is the target), and
//   only when it is the caller's own, its folder's owner's, or in a folder
//   that is not sticky and world-writable: the kernel's rule for FIFOs in
//   shared folders (fs.protected_fifos), so that nobody can plant one to
//   read a report or hold it up (EACCES otherwise). It is opened here
//   without blocking and held open until Commit; a FIFO that nobody reads
//   within two seconds is ENXIO, rather than a wait for ever;
// - a link of /proc/<pid>/fd to a pipe or socket, which has no path to
//   follow (/dev/stdout into a pipe), is written in place: WritePath is
//   the link;
// - a folder is EISDIR.
// The host's output opens WritePath by name: in a folder where others may
// remove the caller's files (not sticky, writable by them) the temporary
// name can be taken over before it is opened; Commit then refuses (EIO)
// rather than put another file in place.
//
// Left behind by a process that was killed (SIGKILL): its temporary file
// and, with a default name, its empty reservation. The next report in the
// same folder removes the temporaries of the same user that no process
// holds locked and that have not changed for ten minutes; the next default
// name of the same base name removes that base name's reservations of the
// same user that are empty and ten minutes old. Nothing else is removed.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace ZORKivReportFileSystem {

// Creates i_path empty and exclusively, as the reservation of a new
// report name, remembered until a report fills it (RemoveUnfinished takes
// it back meanwhile); 0 or errno (EEXIST: the name is taken).
int ReserveName(const std::string& i_path);

// Removes, in i_folder, the reservations of names i_baseName followed by
// "_", a time "YYYYmmdd_HHMMSS", maybe "_" and a number, and ".xml" that
// are empty, the caller's, ten minutes old and not reserved by this
// process.
void RemoveStaleReservations(const std::string& i_folder, const std::string& i_baseName);

// The longest file name that i_folder takes, in bytes (255 when unknown).
std::size_t MaxNameBytes(const std::string& i_folder);

// Removes the temporary file of the report being written and the names
// reserved and not yet filled, while each is still the empty file made.
// Async-signal-safe: lstat and unlink only.
void RemoveUnfinished();

class ReportFile {
 public:
  ReportFile() = default;
  ~ReportFile() { Discard(); }
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Resolves i_target and makes what WritePath names; 0 or errno.
  int Prepare(const std::string& i_target);
  // Where the host's output writes: the temporary file, or the target.
  const std::string& WritePath() const { return _writePath; }
  // Puts the written file in place; 0 or errno. Call it once the output
  // has been released.
  int Commit();
  // Removes the temporary file; the target stays as it was (a device or
  // FIFO keeps what it received).
  void Discard();

 private:
  int _OpenInPlace(const struct stat& i_seen);
  int _CreateTemporary();
  int _CommitTemporary();
  void _Close();

  int _descriptor = -1;
  bool _inPlace = false;
  mode_t _mode = 0;
  uid_t _owner = static_cast<uid_t>(-1);
  gid_t _group = static_cast<gid_t>(-1);
  dev_t _device = 0;  // of the temporary file made here
  ino_t _inode = 0;
  std::string _targetPath;
  std::string _writePath;
  int _pendingSlot = -1;
};

}  // namespace ZORKivReportFileSystem
