// The report driver's operating-system layer (POSIX): the only file of
// the library that calls open, rename, stat and their kin.
#include "ZORKivReportFileSystem.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

namespace ZORKivReportFileSystem {
namespace {

constexpr int kMaximumLinkHops = 40;
constexpr std::size_t kRandomCharacters = 12;
constexpr int kNameAttempts = 64;
constexpr const char* kTemporaryPrefix = ".zorkiv-";

// Signals held for a scope, so that a handler calling RemoveUnfinished
// never sees a file made and not yet remembered.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &_previous);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &_previous, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t _previous;
};

// A file this process made and may take back from a signal handler. A
// slot is filled before it is marked used, and marked unused before it is
// refilled, so that the handler reads a whole path or none.
struct Slot {
  volatile std::sig_atomic_t used = 0;
  dev_t device = 0;
  ino_t inode = 0;
  char path[PATH_MAX] = {};
};
Slot g_temporaries[4];    // the reports being written (one at a time, in practice)
Slot g_reservations[16];  // the latest names reserved and not yet filled
unsigned g_nextReservation = 0;

bool Fill(Slot& o_slot, const std::string& i_path, const struct stat& i_info) {
  if (i_path.size() >= sizeof o_slot.path) return false;
  o_slot.used = 0;
  o_slot.device = i_info.st_dev;
  o_slot.inode = i_info.st_ino;
  std::memcpy(o_slot.path, i_path.c_str(), i_path.size() + 1);
  o_slot.used = 1;
  return true;
}

bool Holds(const Slot& i_slot, const struct stat& i_info) {
  return i_slot.used && i_slot.device == i_info.st_dev && i_slot.inode == i_info.st_ino;
}

// Forgets the reservation of the file that a report replaced.
void ForgetReservationOf(const struct stat& i_info) {
  for (Slot& slot : g_reservations)
    if (Holds(slot, i_info)) slot.used = 0;
}

std::string FolderOf(const std::string& i_path) {
  const std::size_t slash = i_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : i_path.substr(0, slash);
}

// A name in the folder of i_sibling: relative names stay relative.
std::string BesideOf(const std::string& i_sibling, const std::string& i_name) {
  const std::size_t slash = i_sibling.find_last_of('/');
  if (slash == std::string::npos) return i_name;
  return i_sibling.substr(0, slash + 1) + i_name;
}

bool IsSharedFolder(const struct stat& i_folder) {
  return (i_folder.st_mode & S_ISVTX) && (i_folder.st_mode & S_IWOTH);
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): a
// link in a sticky world-writable folder is followed only by its owner or
// when the folder's owner made it. Checked here because the link is read
// with readlink, which the kernel does not guard.
bool MayFollow(const std::string& i_link, const struct stat& i_linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(i_link).c_str(), &folder) != 0) return false;
  return !IsSharedFolder(folder) || i_linkInfo.st_uid == ::geteuid() || i_linkInfo.st_uid == folder.st_uid;
}

struct ResolvedTarget {
  std::string path;
  struct stat info {};
  bool exists = false;
};

// Follows the links at i_path to the file they name; 0 or errno. A missing
// last file is no error: it is the file to create.
int ResolveLinks(std::string i_path, ResolvedTarget& o_target) {
  for (int hop = 0; hop <= kMaximumLinkHops; ++hop) {
    if (::lstat(i_path.c_str(), &o_target.info) != 0) {
      if (errno != ENOENT) return errno;
      o_target.path = std::move(i_path);
      return 0;
    }
    if (!S_ISLNK(o_target.info.st_mode)) {
      o_target.exists = true;
      o_target.path = std::move(i_path);
      return 0;
    }
    if (!MayFollow(i_path, o_target.info)) return EACCES;
    // A link to a pipe or a device (/dev/stdout names /proc/self/fd/1,
    // whose text "pipe:[...]" is no path): written in place through the
    // link, which opening follows.
    struct stat followed {};
    if (::stat(i_path.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode) && !S_ISDIR(followed.st_mode)) {
      o_target.exists = true;
      o_target.info = followed;
      o_target.path = std::move(i_path);
      return 0;
    }
    std::array<char, PATH_MAX> link{};
    const ssize_t length = ::readlink(i_path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;
    const std::string text(link.data(), static_cast<std::size_t>(length));
    i_path = text.front() == '/' ? text : BesideOf(i_path, text);
  }
  return ELOOP;
}

// The process umask, read without changing it where /proc tells it.
mode_t CurrentUmask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned int mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

std::string RandomName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  std::array<unsigned char, kRandomCharacters> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string name = kTemporaryPrefix;
  for (const unsigned char byte : bytes) name += kAlphabet[byte % 64];
  return name;
}

}  // namespace

int ReserveName(const std::string& i_path) {
  const SignalsHeld held;
  const int file = ::open(i_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return errno;
  struct stat info {};
  if (::fstat(file, &info) == 0) Fill(g_reservations[g_nextReservation++ % 16], i_path, info);
  ::close(file);
  return 0;
}

void RemoveUnfinished() {
  for (Slot& slot : g_temporaries)
    if (slot.used) ::unlink(slot.path);
  for (Slot& slot : g_reservations) {
    struct stat info {};
    if (slot.used && ::lstat(slot.path, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 && Holds(slot, info))
      ::unlink(slot.path);
  }
}

int ReportFile::Prepare(const std::string& i_target) {
  Discard();
  if (i_target.empty()) return ENOENT;
  if (i_target.back() == '/') return EISDIR;
  ResolvedTarget target;
  if (const int failed = ResolveLinks(i_target, target)) return failed;
  _targetPath = target.path;
  if (target.exists && S_ISDIR(target.info.st_mode)) return EISDIR;
  if (target.exists && !S_ISREG(target.info.st_mode)) {
    _inPlace = true;
    _writePath = _targetPath;
    return 0;
  }
  _inPlace = false;
  _mode = target.exists ? (target.info.st_mode & 07777) : (0666 & ~CurrentUmask());
  _owner = target.exists ? target.info.st_uid : static_cast<uid_t>(-1);
  _group = target.exists ? target.info.st_gid : static_cast<gid_t>(-1);
  return _CreateTemporary();
}

int ReportFile::_CreateTemporary() {
  const SignalsHeld held;
  int failure = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && failure == EEXIST; ++attempt) {
    std::string path = BesideOf(_targetPath, RandomName());
    _descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    failure = _descriptor >= 0 ? 0 : errno;
    if (failure == 0) _writePath = std::move(path);
  }
  if (failure != 0) return failure;
  struct stat info {};
  if (::fstat(_descriptor, &info) != 0) {
    failure = errno;
    Discard();
    return failure;
  }
  _device = info.st_dev;
  _inode = info.st_ino;
  for (int slot = 0; slot < 4 && _pendingSlot < 0; ++slot)
    if (!g_temporaries[slot].used && Fill(g_temporaries[slot], _writePath, info)) _pendingSlot = slot;
  return 0;
}

int ReportFile::Commit() {
  if (_writePath.empty()) return EBADF;
  if (_inPlace) {
    _writePath.clear();
    return 0;
  }
  const int failed = _CommitTemporary();
  Discard();
  return failed;
}

// The temporary file, checked to be still the one made here, takes the
// target's mode and place.
int ReportFile::_CommitTemporary() {
  struct stat written {};
  if (::lstat(_writePath.c_str(), &written) != 0) return errno;
  if (!S_ISREG(written.st_mode) || written.st_dev != _device || written.st_ino != _inode) return EIO;
  // Keeping the replaced file's owner works for root or for a group of the
  // caller's; otherwise the caller owns the new file, as with any write.
  if (_owner != static_cast<uid_t>(-1)) {
    [[maybe_unused]] const int kept = ::fchown(_descriptor, _owner, _group);
  }
  if (::fchmod(_descriptor, _mode) != 0) return errno;
  struct stat replaced {};
  const bool replacing = ::lstat(_targetPath.c_str(), &replaced) == 0;
  if (::rename(_writePath.c_str(), _targetPath.c_str()) != 0) return errno;
  if (replacing) ForgetReservationOf(replaced);
  if (_pendingSlot >= 0) g_temporaries[_pendingSlot].used = 0;
  _pendingSlot = -1;
  _writePath.clear();
  return 0;
}

void ReportFile::Discard() {
  _Close();
  if (!_inPlace && !_writePath.empty()) ::unlink(_writePath.c_str());
  if (_pendingSlot >= 0) g_temporaries[_pendingSlot].used = 0;
  _pendingSlot = -1;
  _writePath.clear();
  _inPlace = false;
}

void ReportFile::_Close() {
  if (_descriptor >= 0) ::close(_descriptor);
  _descriptor = -1;
}

}  // namespace ZORKivReportFileSystem
