#include "ZORAtomicFile.h"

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

namespace {

constexpr int kMaximumLinkHops = 40;
constexpr std::size_t kRandomCharacters = 12;
constexpr int kNameAttempts = 64;
constexpr std::time_t kLeftOverSeconds = 600;
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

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

// The kernel's rule for links in shared folders (fs.protected_symlinks): a
// link in a sticky world-writable folder is followed only by its owner or
// when the folder's owner made it. Checked here because the link is read
// with readlink, which the kernel does not guard.
bool MayFollow(const std::string& i_link, const struct stat& i_linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(i_link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || i_linkInfo.st_uid == ::geteuid() || i_linkInfo.st_uid == folder.st_uid;
}

// A link of /proc/<pid>/fd names an open file that may have no path: a
// pipe or socket reads "pipe:[1234]". The kernel follows such a link,
// readlink cannot; /dev/stdout into a pipe is one.
bool NamesAnObjectWithoutPath(std::string_view i_linkText) {
  const std::size_t colon = i_linkText.find(":[");
  return !i_linkText.empty() && i_linkText.front() != '/' && colon != std::string_view::npos &&
         i_linkText.back() == ']';
}

bool IsLinkToAnObjectWithoutPath(const std::string& i_path) {
  std::array<char, 256> link{};
  const ssize_t length = ::readlink(i_path.c_str(), link.data(), link.size());
  return length > 0 && static_cast<std::size_t>(length) < link.size() &&
         NamesAnObjectWithoutPath(std::string_view(link.data(), static_cast<std::size_t>(length)));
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

mode_t NewFileMode(mode_t i_asked) { return i_asked == ZORAtomicFile::kUmaskMode ? 0666 & ~CurrentUmask() : i_asked; }

std::string RandomName() {
  std::array<unsigned char, kRandomCharacters> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string name = ".zor-";
  for (const unsigned char byte : bytes) name += kAlphabet[byte % 64];
  return name;
}

bool IsTemporaryName(std::string_view i_name) {
  constexpr std::string_view kPrefix = ".zor-";
  return i_name.size() == kPrefix.size() + kRandomCharacters && i_name.starts_with(kPrefix) &&
         i_name.substr(kPrefix.size()).find_first_not_of(kAlphabet) == std::string_view::npos;
}

bool SameFile(const struct stat& i_one, const struct stat& i_other) {
  return i_one.st_dev == i_other.st_dev && i_one.st_ino == i_other.st_ino;
}

// Removes a temporary file that a killed writer left: the caller's,
// unchanged for ten minutes, and that no living writer holds locked.
void RemoveIfLeftOver(const std::string& i_path) {
  struct stat seen {};
  if (::lstat(i_path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid() ||
      std::time(nullptr) - seen.st_mtime < kLeftOverSeconds)
    return;
  const int file = ::open(i_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return;
  struct stat opened {
  }, now{};
  if (::fstat(file, &opened) == 0 && SameFile(seen, opened) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(i_path.c_str(), &now) == 0 && SameFile(opened, now))
    ::unlink(i_path.c_str());
  ::close(file);
}

// Devices and FIFOs cannot be synced; that is no failure of the write.
bool SyncRefusedByKind(int i_error) { return i_error == EINVAL || i_error == EROFS || i_error == ENOTSUP; }

int SyncFolder(const std::string& i_folder) {
  const int folder = ::open(i_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno;
  const int synced = ::fsync(folder) == 0 || SyncRefusedByKind(errno) ? 0 : errno;
  ::close(folder);
  return synced;
}

// Temporary paths for RemovePendingTemporaryFiles: a slot is filled before
// it is marked used, and marked unused before it is refilled, so that a
// signal handler reading it sees a whole path or none.
struct PendingSlot {
  volatile std::sig_atomic_t used = 0;
  char path[4096] = {};
};
PendingSlot g_pending[16];

int RememberPending(const std::string& i_path) {
  if (i_path.size() >= sizeof g_pending[0].path) return -1;
  for (int slot = 0; slot < 16; ++slot) {
    if (g_pending[slot].used) continue;
    std::memcpy(g_pending[slot].path, i_path.c_str(), i_path.size() + 1);
    g_pending[slot].used = 1;
    return slot;
  }
  return -1;
}

// Gives the temporary file the target's name; 0 or errno.
int PlaceFile(const std::string& i_temporary, const std::string& i_target, bool i_replace) {
  if (!i_replace) return ZORAtomicFile::RenameWithoutReplacing(i_temporary, i_target);
  return ::rename(i_temporary.c_str(), i_target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

void ZORAtomicFile::RemovePendingTemporaryFiles() {
  for (PendingSlot& slot : g_pending)
    if (slot.used) ::unlink(slot.path);
}

void ZORAtomicFile::_ForgetTemporary() {
  if (_pendingSlot >= 0) g_pending[_pendingSlot].used = 0;
  _pendingSlot = -1;
  _temporaryPath.clear();
}

ZORAtomicFile::~ZORAtomicFile() { Discard(); }

int ZORAtomicFile::Open(const std::string& i_path, Durability i_durability, mode_t i_newFileMode,
                        ModeOfReplaced i_replacedMode) {
  if (const int failed = _Start(i_path, i_durability, true)) return failed;
  ResolvedTarget target;
  if (const int failed = ResolveLinks(i_path, target)) return _Fail(failed);
  _targetPath = target.path;
  if (target.exists && S_ISDIR(target.info.st_mode)) return _Fail(EISDIR);
  if (target.exists && !S_ISREG(target.info.st_mode)) return _OpenInPlace();
  const bool keepMode = target.exists && i_replacedMode == ModeOfReplaced::Kept;
  _mode = keepMode ? (target.info.st_mode & 07777) : NewFileMode(i_newFileMode);
  _owner = target.exists ? target.info.st_uid : static_cast<uid_t>(-1);
  _group = target.exists ? target.info.st_gid : static_cast<gid_t>(-1);
  return _CreateTemporary();
}

int ZORAtomicFile::OpenNew(const std::string& i_path, Durability i_durability, mode_t i_newFileMode) {
  if (const int failed = _Start(i_path, i_durability, false)) return failed;
  _targetPath = i_path;
  _mode = NewFileMode(i_newFileMode);
  _owner = static_cast<uid_t>(-1);
  _group = static_cast<gid_t>(-1);
  return _CreateTemporary();
}

// What Open and OpenNew share: the earlier write discarded, and the paths
// that name no file refused.
int ZORAtomicFile::_Start(const std::string& i_path, Durability i_durability, bool i_replace) {
  Discard();
  _error = 0;
  _durability = i_durability;
  _replace = i_replace;
  _targetPath.clear();
  if (i_path.empty()) return _Fail(ENOENT);
  if (i_path.back() == '/') return _Fail(EISDIR);
  return 0;
}

int ZORAtomicFile::Write(const void* i_data, std::size_t i_size) {
  if (_error) return _error;
  if (_descriptor < 0) return _Fail(EBADF);
  const char* bytes = static_cast<const char*>(i_data);
  while (i_size > 0) {
    const ssize_t written = ::write(_descriptor, bytes, i_size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return _Fail(errno);
    if (written == 0) return _Fail(EIO);
    bytes += written;
    i_size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int ZORAtomicFile::Commit() {
  if (_descriptor < 0) return _error ? _error : _Fail(EBADF);
  if (_error) {
    Discard();
    return _error;
  }
  return _temporaryPath.empty() ? _CommitInPlace() : _CommitTemporary();
}

void ZORAtomicFile::Discard() {
  _Close();
  if (!_temporaryPath.empty()) ::unlink(_temporaryPath.c_str());
  _ForgetTemporary();
}

int ZORAtomicFile::WriteWhole(const std::string& i_path, std::string_view i_content, Durability i_durability,
                              mode_t i_newFileMode, ModeOfReplaced i_replacedMode) {
  ZORAtomicFile file;
  if (const int failed = file.Open(i_path, i_durability, i_newFileMode, i_replacedMode)) return failed;
  file.Write(i_content.data(), i_content.size());
  return file.Commit();
}

void ZORAtomicFile::RemoveLeftOverTemporaries(const std::string& i_folder) {
  DIR* folder = ::opendir(i_folder.c_str());
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder))
    if (IsTemporaryName(entry->d_name)) RemoveIfLeftOver(i_folder + "/" + entry->d_name);
  ::closedir(folder);
}

int ZORAtomicFile::RenameWithoutReplacing(const std::string& i_from, const std::string& i_to) {
  if (::renameat2(AT_FDCWD, i_from.c_str(), AT_FDCWD, i_to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // link() refuses an existing name too, and is known to every file system
  // that has hard links.
  if (::link(i_from.c_str(), i_to.c_str()) != 0) return errno;
  return ::unlink(i_from.c_str()) == 0 ? 0 : errno;
}

int ZORAtomicFile::_Fail(int i_error) {
  if (!_error) _error = i_error ? i_error : EIO;
  return _error;
}

// A device or FIFO: opened as it is (a FIFO waits for its reader), and
// opened again through a temporary file should it have become a regular
// file since it was looked at.
int ZORAtomicFile::_OpenInPlace() {
  const int noFollow = IsLinkToAnObjectWithoutPath(_targetPath) ? 0 : O_NOFOLLOW;
  _descriptor = ::open(_targetPath.c_str(), O_WRONLY | O_NOCTTY | noFollow | O_CLOEXEC);
  if (_descriptor < 0) return _Fail(errno);
  struct stat info {};
  if (::fstat(_descriptor, &info) != 0) return _Fail(errno);
  if (!S_ISREG(info.st_mode)) return 0;
  _Close();
  _mode = info.st_mode & 07777;
  _owner = info.st_uid;
  _group = info.st_gid;
  return _CreateTemporary();
}

// Signals are held while the file is made and remembered, so that a
// handler calling RemovePendingTemporaryFiles never misses it.
int ZORAtomicFile::_CreateTemporary() {
  sigset_t all, previous;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &previous);
  int failure = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && failure == EEXIST; ++attempt) {
    std::string path = BesideOf(_targetPath, RandomName());
    _descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (_descriptor >= 0) {
      ::flock(_descriptor, LOCK_EX | LOCK_NB);  // a new file: nobody else holds it
      _temporaryPath = std::move(path);
      _pendingSlot = RememberPending(_temporaryPath);
      failure = 0;
    } else {
      failure = errno;
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return failure == 0 ? 0 : _Fail(failure);
}

int ZORAtomicFile::_CommitInPlace() {
  if (_durability == Durability::Flushed && ::fsync(_descriptor) != 0 && !SyncRefusedByKind(errno)) {
    const int failed = _Fail(errno);
    _Close();
    return failed;
  }
  const int closed = ::close(_descriptor);
  _descriptor = -1;
  return closed == 0 ? 0 : _Fail(errno);
}

int ZORAtomicFile::_CommitTemporary() {
  if (_durability == Durability::Flushed && ::fsync(_descriptor) != 0) {
    const int failed = _Fail(errno);
    Discard();
    return failed;
  }
  // Keeping the replaced file's owner works for root or for a group of the
  // caller's; otherwise the caller owns the new file, as with any write.
  if (_owner != static_cast<uid_t>(-1)) {
    [[maybe_unused]] const int kept = ::fchown(_descriptor, _owner, _group);
  }
  if (::fchmod(_descriptor, _mode) != 0) {
    const int failed = _Fail(errno);
    Discard();
    return failed;
  }
  const int closed = ::close(_descriptor);
  _descriptor = -1;
  const int placed = closed != 0 ? errno : PlaceFile(_temporaryPath, _targetPath, _replace);
  if (placed != 0) {
    const int failed = _Fail(placed);
    Discard();
    return failed;
  }
  _ForgetTemporary();
  if (_durability == Durability::Flushed) {
    if (const int failed = SyncFolder(FolderOf(_targetPath))) return _Fail(failed);
  }
  return 0;
}

void ZORAtomicFile::_Close() {
  if (_descriptor >= 0) ::close(_descriptor);
  _descriptor = -1;
}
