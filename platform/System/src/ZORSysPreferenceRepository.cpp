#include "ZORSysPreferenceRepository.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "ZORAtomicFile.h"
#include "ZORCheck.h"
#include "ZORStringViews.h"
#include "ZORSysConfigFolder.h"
#include "ZORSysPreferenceFile.h"
#include "ZORSysPreferenceRepositorySeam.h"
#include "ZORTime.h"

namespace {
constexpr const char* kExtension = ".prefs";

std::string ErrorText(int i_error) { return std::strerror(i_error); }

// 0 and the whole file, or an errno (ENOENT for a missing file).
int ReadWholeFile(const std::string& i_path, std::string& o_text) {
  o_text.clear();
  const int file = ::open(i_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return errno;
  char buffer[4096];
  int failure = 0;
  while (true) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) failure = errno;
    if (count <= 0) break;
    o_text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(file);
  return failure;
}

// The exclusive lock of a repository's file, held while it lives.
class PreferenceLock {
 public:
  explicit PreferenceLock(const std::string& i_path) {
    const mode_t mask = ::umask(077);
    _descriptor = ::open((i_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    ::umask(mask);
    if (_descriptor < 0) {
      _error = errno;
      return;
    }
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

}  // namespace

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
  return provider ? provider(i_name) : ZORSysPreferenceRepositorySeam::GetDefaultRepository(i_name);
}

ZORSysPreferenceRepository* ZORSysPreferenceRepositorySeam::GetDefaultRepository(const ZORString& i_name) {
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
  if (found == _values.end() || found->second.size() < static_cast<std::size_t>(i_count)) return E_FAIL;
  std::copy_n(found->second.begin(), i_count, o_values);
  return S_OK;
}

HRESULT ZORSysPreferenceRepository::WritePreference(const ZORString& i_key, const int* i_values, int i_count) {
  if (i_key.IsEmpty() || !i_values || i_count < 1) return E_INVALIDARG;
  _values[ZORStr(i_key)].assign(i_values, i_values + i_count);
  _unsaved.insert(ZORStr(i_key));
  return S_OK;
}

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

HRESULT ZORSysPreferenceRepository::_SaveLocked() {
  ZORSysPreferenceFile::Values merged;
  if (!_ReadForMerge(merged)) return E_FAIL;
  for (const auto& key : _unsaved) merged[key] = _values[key];
  // A new file is the user's alone (0600), whatever the umask.
  if (const int failed = ZORAtomicFile::WriteWhole(_path, ZORSysPreferenceFile::Serialize(merged),
                                                   ZORAtomicFile::Durability::Flushed, 0600)) {
    _Report("the preferences cannot be saved to " + _path + ": " + ErrorText(failed));
    return E_FAIL;
  }
  _values = std::move(merged);
  _unsaved.clear();
  return S_OK;
}

bool ZORSysPreferenceRepository::_ReadForMerge(ZORSysPreferenceFile::Values& o_values) {
  std::string text;
  const int failed = ReadWholeFile(_path, text);
  if (failed == ENOENT) return true;
  if (failed) {
    _Report("the file " + _path + " cannot be read, so it is not replaced: " + ErrorText(failed));
    return false;
  }
  std::string problem;
  if (ZORSysPreferenceFile::Parse(text, o_values, problem)) return true;
  return _SetAside(problem);
}

void ZORSysPreferenceRepository::_Load() {
  std::string text;
  const int failed = ReadWholeFile(_path, text);
  if (failed == ENOENT) return;
  if (failed) {
    _Report("the file " + _path + " cannot be read: " + ErrorText(failed));
    return;
  }
  std::string problem;
  if (ZORSysPreferenceFile::Parse(text, _values, problem)) return;
  // Under the lock, in case a writer has just replaced the file.
  PreferenceLock lock(_path);
  if (lock.Error()) {
    _Report("the file " + _path + " is damaged (" + problem +
            ") and cannot be locked to be set aside: " + ErrorText(lock.Error()));
    return;
  }
  // Parse left _values empty; _ReadForMerge fills it only from a whole file.
  _ReadForMerge(_values);
}

bool ZORSysPreferenceRepository::_SetAside(const std::string& i_problem) {
  const std::string base = _path + ".damaged-" + ZORUtf8(ZORTime().ConvertToString("%Y%m%d-%H%M%S"));
  int failed = EEXIST;
  std::string aside;
  for (int attempt = 0; failed == EEXIST && attempt < 100; ++attempt) {
    aside = attempt ? base + "-" + std::to_string(attempt) : base;
    failed = ZORAtomicFile::RenameWithoutReplacing(_path, aside);
  }
  if (failed) {
    _Report("the file " + _path + " is damaged (" + i_problem +
            ") and cannot be set aside, so it is not replaced: " + ErrorText(failed));
    return false;
  }
  _Report("the file " + _path + " is damaged (" + i_problem + "); it is set aside as " + aside);
  return true;
}

void ZORSysPreferenceRepository::_Report(const std::string& i_problem) const {
  const std::string text = ZORStr(_name) + ": " + i_problem;
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
}
