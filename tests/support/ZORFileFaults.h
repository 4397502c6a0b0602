// File-system faults for tests that write files for real: a folder that
// nobody may write in, and a process that may write no more than a few
// bytes to any file, which fails writes as a full disk does.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// Makes a folder read-only for its scope. An ordinary user loses the write
// permission; root, whom permissions do not stop, gets the folder marked
// immutable (where the file system allows it). Usable() tells whether a
// write in the folder is now refused, so a test can skip where neither
// works.
class ZORReadOnlyFolder {
 public:
  explicit ZORReadOnlyFolder(std::string i_folder) : _folder(std::move(i_folder)) {
    struct stat info {};
    if (::stat(_folder.c_str(), &info) != 0) return;
    _mode = info.st_mode & 07777;
    if (::geteuid() == 0)
      _immutable = _SetImmutable(true);
    else
      _chmodded = ::chmod(_folder.c_str(), 0500) == 0;
    _usable = _WriteIsRefused();
  }
  ~ZORReadOnlyFolder() { Restore(); }
  ZORReadOnlyFolder(const ZORReadOnlyFolder&) = delete;
  ZORReadOnlyFolder& operator=(const ZORReadOnlyFolder&) = delete;

  bool Usable() const { return _usable; }
  // Makes the folder writable again before the scope ends.
  void Restore() {
    if (_immutable) _SetImmutable(false);
    if (_chmodded) ::chmod(_folder.c_str(), _mode);
    _immutable = _chmodded = false;
  }

 private:
  bool _SetImmutable(bool i_on) {
    const int folder = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    int flags = 0;
    bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = i_on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(folder);
    return done;
  }
  bool _WriteIsRefused() const {
    const std::string probe = _folder + "/.zor-write-probe";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return true;
    ::close(file);
    ::unlink(probe.c_str());
    return false;
  }

  std::string _folder;
  mode_t _mode = 0700;
  bool _immutable = false;
  bool _chmodded = false;
  bool _usable = false;
};

// Limits the size of every file that the process writes to i_bytes for
// its scope (RLIMIT_FSIZE, which binds root as well): a longer write fails
// with EFBIG, as one fails with ENOSPC on a full disk. SIGXFSZ, which
// would end the process, is ignored meanwhile.
class ZORScopedFileSizeLimit {
 public:
  explicit ZORScopedFileSizeLimit(rlim_t i_bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_previous);
    _previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = _previous;
    limited.rlim_cur = i_bytes;
    _applied = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~ZORScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    ::signal(SIGXFSZ, _previousHandler);
  }
  ZORScopedFileSizeLimit(const ZORScopedFileSizeLimit&) = delete;
  ZORScopedFileSizeLimit& operator=(const ZORScopedFileSizeLimit&) = delete;
  bool Applied() const { return _applied; }

 private:
  rlimit _previous{};
  sighandler_t _previousHandler = SIG_DFL;
  bool _applied = false;
};
