/*
 * Keeps named sets of integer preferences in memory, each backed by one file in the product's
 * configuration folder. GetPreferenceRepository returns a shared instance per file, which loads
 * itself on construction. WritePreference changes memory alone; SaveRepository takes a lock, reads
 * the file again, lays the unsaved keys over it and writes the result. An unusable file is renamed
 * aside before a new one takes its place, while a file that cannot be read is left untouched.
 */
#include "ZORSysPreferenceRepository.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "ZORAtomicFile.h"
#include "ZORCheck.h"
#include "ZORStringViews.h"
#include "ZORSysConfigFolder.h"
#include "ZORSysPreferenceFile.h"
#include "ZORSysPreferenceRepositorySeam.h"
#include "ZORSysRegularFile.h"
#include "ZORTime.h"

namespace {
constexpr const char* kExtension = ".prefs";
// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

std::string ErrorText(int i_error) { return std::strerror(i_error); }

// The exclusive lock of a repository's file, held while it lives.
class PreferenceLock {
 public:
  // The lock is on a file of its own because _SetAside renames the preference file: a lock on that
  // one would move away with it, and the next process would lock a different file.
  explicit PreferenceLock(const std::string& i_path) {
    const mode_t mask = ::umask(077);
    // O_CLOEXEC matters for the lock: a started program that inherited the descriptor would keep
    // the lock held after this object is gone. O_NOFOLLOW refuses a symbolic link in place of the
    // lock file.
    _descriptor = ::open((i_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    ::umask(mask);
    if (_descriptor < 0) {
      _error = errno;
      return;
    }
    // A signal can interrupt the wait, which is then taken up again; other errors are kept for
    // Error().
    while (::flock(_descriptor, LOCK_EX) != 0)
      if (errno != EINTR) {
        _error = errno;
        break;
      }
  }
  ~PreferenceLock() {
    if (_descriptor >= 0) ::close(_descriptor);  // closing releases the lock
  }
  PreferenceLock(const PreferenceLock&) = delete;
  PreferenceLock& operator=(const PreferenceLock&) = delete;
  int Error() const { return _error; }

 private:
  int _descriptor = -1;
  int _error = 0;
};

// Reads and parses the file: Missing, Read (o_values filled), Failed, or
// NotRegular and TooLarge, which are unusable as damaged files are: then
// o_unusable says why ("is damaged (...)", "is not a regular file"...).
ZORSysFileReadResult ReadPreferenceFile(const std::string& i_path, ZORSysPreferenceFile::Values& o_values,
                                        std::string& o_unusable, int& o_error) {
  std::string text;
  const ZORSysFileRead read = ZORSysReadRegularFile(i_path, kMaxFileBytes, text);
  o_error = read.error;
  if (read.result == ZORSysFileReadResult::NotRegular || read.result == ZORSysFileReadResult::TooLarge)
    o_unusable = read.Problem(kMaxFileBytes);
  if (read.result != ZORSysFileReadResult::Read) return read.result;
  std::string problem;
  if (ZORSysPreferenceFile::Parse(text, o_values, problem)) return ZORSysFileReadResult::Read;
  o_unusable = "is damaged (" + problem + ")";
  // Damage shares the result of a file that is not regular, so callers send both the same way, to
  // be set aside.
  return ZORSysFileReadResult::NotRegular;
}

// What to tell of a file that others could read or change: its save makes
// it private again, so it is told once. Empty when the file is private.
std::string LoosenedMode(const std::string& i_path) {
  struct stat info {};
  // Mode 0644 & 077 leaves 044 and is told; 0600 leaves 0 and is not.
  if (::stat(i_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) return {};
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned int>(info.st_mode & 07777));
  return "the file " + i_path + " was open to other users (mode " + mode + "); it is saved private (0600)";
}

}  // namespace

// Owns the repositories for the rest of the process, keyed by file path, so callers get plain
// pointers that they must not delete. Neither the map nor the provider is guarded by a lock.
struct ZORSysPreferenceRegistry {
  static std::map<std::string, std::unique_ptr<ZORSysPreferenceRepository>>& Repositories() {
    static std::map<std::string, std::unique_ptr<ZORSysPreferenceRepository>> repositories;
    return repositories;
  }
  static ZORSysPreferenceRepositorySeam::Provider& CurrentProvider() {
    static ZORSysPreferenceRepositorySeam::Provider provider;
    return provider;
  }
  static ZORSysPreferenceRepository* Open(const ZORString& i_name, const std::string& i_folder) {
    auto& repositories = Repositories();
    const std::string path = i_folder + "/" + ZORStr(i_name) + kExtension;
    auto found = repositories.find(path);
    // The lookup comes first because constructing a repository reads its file, and a second
    // instance would have its own unsaved values.
    if (found == repositories.end())
      found =
          repositories
              .emplace(path,
                       std::unique_ptr<ZORSysPreferenceRepository>(new ZORSysPreferenceRepository(i_name, i_folder)))
              .first;
    return found->second.get();
  }
};

ZORSysPreferenceRepository* ZORSysPreferenceRepository::GetPreferenceRepository(const ZORString& i_name) {
  const ZORSysPreferenceRepositorySeam::Provider& provider = ZORSysPreferenceRegistry::CurrentProvider();
  // An installed provider answers for every name, and its result is returned as it is, null
  // included.
  return provider ? provider(i_name) : ZORSysPreferenceRepositorySeam::GetDefaultRepository(i_name);
}

ZORSysPreferenceRepository* ZORSysPreferenceRepositorySeam::GetDefaultRepository(const ZORString& i_name) {
  // The name becomes part of a file name, so one like "a/b" or ".." gets null, as does a user
  // without a known home.
  if (!ZORIsConfigEntryName(ZORView(i_name))) return nullptr;
  const std::string folder = ZORGetProductConfigFolder();
  if (folder.empty()) return nullptr;
  return ZORSysPreferenceRegistry::Open(i_name, folder);
}

ZORSysPreferenceRepositorySeam::Provider ZORSysPreferenceRepositorySeam::SetProvider(Provider i_provider) {
  return std::exchange(ZORSysPreferenceRegistry::CurrentProvider(), std::move(i_provider));
}

ZORSysPreferenceRepository::ZORSysPreferenceRepository(const ZORString& i_name, std::string i_folder)
    : _name(i_name), _folder(std::move(i_folder)), _path(_folder + "/" + ZORStr(i_name) + kExtension) {
  _Load();
}

ZORSysPreferenceRepository::~ZORSysPreferenceRepository() = default;

HRESULT ZORSysPreferenceRepository::ReadPreference(const ZORString& i_key, int* o_values, int i_count) const {
  if (i_key.IsEmpty() || !o_values || i_count < 1) return E_INVALIDARG;
  const auto found = _values.find(ZORStr(i_key));
  // Asking for fewer values than stored gives the first ones; asking for more fails and leaves
  // o_values untouched. With 1,2,3 stored, a count of 2 copies 1,2 and a count of 4 gives E_FAIL.
  if (found == _values.end() || found->second.size() < static_cast<std::size_t>(i_count)) return E_FAIL;
  std::copy_n(found->second.begin(), i_count, o_values);
  return S_OK;
}

HRESULT ZORSysPreferenceRepository::WritePreference(const ZORString& i_key, const int* i_values, int i_count) {
  if (i_key.IsEmpty() || !i_values || i_count < 1) return E_INVALIDARG;
  _values[ZORStr(i_key)].assign(i_values, i_values + i_count);
  // The key is noted so that a save overrides the file just for keys written here.
  _unsaved.insert(ZORStr(i_key));
  return S_OK;
}

// A null i_name accepts this repository; another name than its own is refused. The folder is made
// first, since the lock file lies in it.
HRESULT ZORSysPreferenceRepository::SaveRepository(const char* i_name) {
  if (i_name && _name != i_name) return E_INVALIDARG;
  if (const int failed = ZORMakePrivateFolders(_folder)) {
    _Report("the folder " + _folder + " cannot be made: " + ErrorText(failed));
    return E_FAIL;
  }
  PreferenceLock lock(_path);
  if (lock.Error()) {
    _Report("the file " + _path + " cannot be locked: " + ErrorText(lock.Error()));
    return E_FAIL;
  }
  return _SaveLocked();
}

// The caller must hold the lock from the read to the write, or a save by another process in
// between would be lost. If this process loaded a=1 and wrote c=3 while another saved a=5, the
// file and _values both end up with a=5 and c=3.
HRESULT ZORSysPreferenceRepository::_SaveLocked() {
  ZORSysPreferenceFile::Values merged;
  if (!_ReadForMerge(merged)) return E_FAIL;
  for (const auto& key : _unsaved) merged[key] = _values[key];
  ZORAtomicFile::RemoveLeftOverTemporaries(_folder);
  if (const std::string loosened = LoosenedMode(_path); !loosened.empty()) _Report(loosened);
  // The file is the user's alone (0600), whatever the umask and whatever
  // mode the file had.
  if (const int failed =
          ZORAtomicFile::WriteWhole(_path, ZORSysPreferenceFile::Serialize(merged), ZORAtomicFile::Durability::Flushed,
                                    0600, ZORAtomicFile::ModeOfReplaced::Given)) {
    _Report("the preferences cannot be saved to " + _path + ": " + ErrorText(failed));
    return E_FAIL;
  }
  // Memory changes only after the write has succeeded; on a failure _unsaved stays, so a later
  // save tries the same keys again.
  _values = std::move(merged);
  _unsaved.clear();
  return S_OK;
}

// Needs the lock, as it may rename the file. True means that a new file may be written: o_values
// holds the old content, or is empty when the file was missing or set aside.
bool ZORSysPreferenceRepository::_ReadForMerge(ZORSysPreferenceFile::Values& o_values) {
  std::string unusable;
  int error = 0;
  switch (ReadPreferenceFile(_path, o_values, unusable, error)) {
    case ZORSysFileReadResult::Read:
    case ZORSysFileReadResult::Missing:
      return true;
    // The file may still hold good values, so a failed read stops the save instead of replacing
    // them.
    case ZORSysFileReadResult::Failed:
      _Report("the file " + _path + " cannot be read, so it is not replaced: " + ErrorText(error));
      return false;
    default:
      return _SetAside(unusable);
  }
}

void ZORSysPreferenceRepository::_Load() {
  std::string unusable;
  int error = 0;
  // This first read takes no lock, so loading a whole or missing file creates no lock file.
  const ZORSysFileReadResult read = ReadPreferenceFile(_path, _values, unusable, error);
  if (read == ZORSysFileReadResult::Read || read == ZORSysFileReadResult::Missing) return;
  if (read == ZORSysFileReadResult::Failed) {
    _Report("the file " + _path + " cannot be read: " + ErrorText(error));
    return;
  }
  // Under the lock, in case a writer has just replaced the file.
  PreferenceLock lock(_path);
  if (lock.Error()) {
    _Report("the file " + _path + " " + unusable + " and cannot be locked to be set aside: " + ErrorText(lock.Error()));
    return;
  }
  // ReadPreferenceFile left _values empty; _ReadForMerge fills it only from a whole file.
  _ReadForMerge(_values);
}

// Tries the plain time-stamped name, then the suffixes "-1" to "-99", as long as the name is
// taken; another error ends the loop at once. On failure the file stays where it is, and false
// keeps the caller from replacing it.
bool ZORSysPreferenceRepository::_SetAside(const std::string& i_unusable) {
  const std::string base = _path + ".damaged-" + ZORUtf8(ZORTime().ConvertToString("%Y%m%d-%H%M%S"));
  int failed = EEXIST;
  std::string aside;
  for (int attempt = 0; failed == EEXIST && attempt < 100; ++attempt) {
    aside = attempt ? base + "-" + std::to_string(attempt) : base;
    failed = ZORAtomicFile::RenameWithoutReplacing(_path, aside);
  }
  if (failed) {
    _Report("the file " + _path + " " + i_unusable +
            " and cannot be set aside, so it is not replaced: " + ErrorText(failed));
    return false;
  }
  _Report("the file " + _path + " " + i_unusable + "; it is set aside as " + aside);
  return true;
}

void ZORSysPreferenceRepository::_Report(const std::string& i_problem) const {
  const std::string text = ZORStr(_name) + ": " + i_problem;
  // __FILE__ and __LINE__ name this place for each report, so the message text itself has to tell
  // the cases apart.
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
}
