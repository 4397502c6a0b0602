// The report driver's operating-system layer (POSIX): the only file of
// the library that calls open, rename, stat and their kin.
#include "ZORKivReportFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>

namespace ZORKivReportFileSystem {
namespace {

constexpr int kMaximumLinkHops = 40;
constexpr std::size_t kRandomCharacters = 12;
constexpr int kNameAttempts = 64;
constexpr std::string_view kTemporaryPrefix = ".zorkiv-";
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
constexpr std::time_t kStaleSeconds = 600;
constexpr int kReaderWaitMilliseconds = 2000;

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

// A link of /proc/<pid>/fd names an open file that may have no path: a
// pipe or socket reads "pipe:[1234]". The kernel follows such a link,
// readlink cannot; /dev/stdout into a pipe is one.
bool NamesAnObjectWithoutPath(const std::string& i_linkText) {
  return !i_linkText.empty() && i_linkText.front() != '/' && i_linkText.find(":[") != std::string::npos &&
         i_linkText.back() == ']';
}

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
    std::array<char, PATH_MAX> link{};
    const ssize_t length = ::readlink(i_path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;
    const std::string text(link.data(), static_cast<std::size_t>(length));
    if (NamesAnObjectWithoutPath(text)) {
      // Written in place through the link itself, which the kernel follows.
      if (::stat(i_path.c_str(), &o_target.info) != 0) return errno;
      o_target.exists = true;
      o_target.path = std::move(i_path);
      return 0;
    }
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
  std::array<unsigned char, kRandomCharacters> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string name(kTemporaryPrefix);
  for (const unsigned char byte : bytes) name += kAlphabet[byte % 64];
  return name;
}

bool SameFile(const struct stat& i_one, const struct stat& i_other) {
  return i_one.st_dev == i_other.st_dev && i_one.st_ino == i_other.st_ino;
}

// The caller's own regular file, unchanged for ten minutes.
bool IsOwnOldFile(const struct stat& i_info) {
  return S_ISREG(i_info.st_mode) && i_info.st_uid == ::geteuid() &&
         std::time(nullptr) - i_info.st_mtime >= kStaleSeconds;
}

// Calls i_visit with the path of each entry of i_folder whose name
// i_wanted accepts.
template <class Wanted, class Visit>
void ForEachEntry(const std::string& i_folder, Wanted&& i_wanted, Visit&& i_visit) {
  DIR* folder = ::opendir(i_folder.c_str());
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder))
    if (i_wanted(std::string_view(entry->d_name))) i_visit(i_folder + "/" + entry->d_name);
  ::closedir(folder);
}

bool IsTemporaryName(std::string_view i_name) {
  if (!i_name.starts_with(kTemporaryPrefix) || i_name.size() != kTemporaryPrefix.size() + kRandomCharacters)
    return false;
  return i_name.substr(kTemporaryPrefix.size()).find_first_not_of(kAlphabet) == std::string_view::npos;
}

// Removes a temporary file of a killed run: the caller's, unchanged for
// ten minutes, and locked by no living run (each holds its own locked).
void RemoveIfLeftOver(const std::string& i_path) {
  struct stat seen {};
  if (::lstat(i_path.c_str(), &seen) != 0 || !IsOwnOldFile(seen)) return;
  const int file = ::open(i_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return;
  struct stat opened {
  }, now{};
  if (::fstat(file, &opened) == 0 && SameFile(seen, opened) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(i_path.c_str(), &now) == 0 && SameFile(opened, now))
    ::unlink(i_path.c_str());
  ::close(file);
}

bool AreDigits(std::string_view i_text, std::size_t i_count) {
  return i_text.size() >= i_count &&
         i_text.substr(0, i_count).find_first_not_of("0123456789") == std::string_view::npos;
}

// i_baseName "_" YYYYmmdd "_" HHMMSS, maybe "_" and a number, ".xml".
bool IsReservationName(std::string_view i_name, std::string_view i_baseName) {
  if (!i_name.starts_with(i_baseName) || !i_name.ends_with(".xml")) return false;
  std::string_view rest = i_name.substr(i_baseName.size(), i_name.size() - i_baseName.size() - 4);
  if (rest.size() < 16 || rest[0] != '_' || !AreDigits(rest.substr(1), 8) || rest[9] != '_' ||
      !AreDigits(rest.substr(10), 6))
    return false;
  rest.remove_prefix(16);
  return rest.empty() || (rest[0] == '_' && rest.size() > 1 && AreDigits(rest.substr(1), rest.size() - 1));
}

// The kernel's rule for FIFOs in shared folders (fs.protected_fifos), for
// devices too: written in place only when the caller's or its folder's
// owner's, or outside a sticky world-writable folder.
bool MayWriteInPlace(const std::string& i_path, const struct stat& i_info) {
  struct stat folder {};
  if (::stat(FolderOf(i_path).c_str(), &folder) != 0) return false;
  return !IsSharedFolder(folder) || i_info.st_uid == ::geteuid() || i_info.st_uid == folder.st_uid;
}

// Opens a device or FIFO for writing without blocking; a FIFO without a
// reader is asked again for a while. The descriptor, or -1 with errno.
// The path may be a link that ResolveLinks kept (/dev/stdout): what it
// opens is checked again once open.
int OpenWithoutBlocking(const std::string& i_path, bool i_fifo) {
  for (int waited = 0;; waited += 10) {
    const int file = ::open(i_path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file >= 0 || errno != ENXIO || !i_fifo || waited >= kReaderWaitMilliseconds) return file;
    const timespec pause{0, 10L * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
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

void RemoveStaleReservations(const std::string& i_folder, const std::string& i_baseName) {
  ForEachEntry(
      i_folder, [&](std::string_view i_name) { return IsReservationName(i_name, i_baseName); },
      [](const std::string& i_path) {
        struct stat info {};
        if (::lstat(i_path.c_str(), &info) != 0 || !IsOwnOldFile(info) || info.st_size != 0) return;
        for (const Slot& slot : g_reservations)
          if (Holds(slot, info)) return;
        ::unlink(i_path.c_str());
      });
}

std::size_t MaxNameBytes(const std::string& i_folder) {
  const long longest = ::pathconf(i_folder.empty() ? "." : i_folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : 255;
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
  if (target.exists && !S_ISREG(target.info.st_mode)) return _OpenInPlace(target.info);
  _mode = target.exists ? (target.info.st_mode & 07777) : (0666 & ~CurrentUmask());
  _owner = target.exists ? target.info.st_uid : static_cast<uid_t>(-1);
  _group = target.exists ? target.info.st_gid : static_cast<gid_t>(-1);
  return _CreateTemporary();
}

// A device or FIFO, checked by name and again once open; written through
// a temporary file should it have become a regular file meanwhile.
int ReportFile::_OpenInPlace(const struct stat& i_seen) {
  if (!MayWriteInPlace(_targetPath, i_seen)) return EACCES;
  _descriptor = OpenWithoutBlocking(_targetPath, S_ISFIFO(i_seen.st_mode));
  if (_descriptor < 0) return errno;
  struct stat opened {};
  if (::fstat(_descriptor, &opened) != 0) {
    const int failed = errno;
    _Close();
    return failed;
  }
  if (S_ISREG(opened.st_mode)) {
    _Close();
    _mode = opened.st_mode & 07777;
    _owner = opened.st_uid;
    _group = opened.st_gid;
    return _CreateTemporary();
  }
  if (!MayWriteInPlace(_targetPath, opened)) {
    _Close();
    return EACCES;
  }
  _inPlace = true;
  _writePath = _targetPath;
  return 0;
}

int ReportFile::_CreateTemporary() {
  ForEachEntry(FolderOf(_targetPath), IsTemporaryName, RemoveIfLeftOver);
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
  ::flock(_descriptor, LOCK_EX | LOCK_NB);  // a new file: nobody else holds it
  for (int slot = 0; slot < 4 && _pendingSlot < 0; ++slot)
    if (!g_temporaries[slot].used && Fill(g_temporaries[slot], _writePath, info)) _pendingSlot = slot;
  return 0;
}

int ReportFile::Commit() {
  if (_writePath.empty()) return EBADF;
  if (_inPlace) {
    _Close();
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
