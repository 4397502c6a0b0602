// ZORSysPreferenceRepository: the user's preferences of one name, integers
// stored under 8-bit keys and kept across sessions.
//
// GetPreferenceRepository(name) gives the repository of that name; the
// platform owns it (the caller never frees it) and gives the same object
// to every caller while the preference folder stays the same. Each
// repository is one file, "<name>.prefs", in the product's configuration
// folder (ZORGetProductConfigFolder: $XDG_CONFIG_HOME/ZORPlatform, by
// default ~/.config/ZORPlatform), read when the repository is first asked
// for. The folder is read from the environment at each call, so a test or
// a demo chooses it with XDG_CONFIG_HOME.
//
// Writes change the repository in memory; SaveRepository writes the file:
// - whole, to a temporary file in the same folder, flushed to disk and
//   renamed over the old one, so a crash or a full disk never leaves a
//   part of a file under the real name; the file, its lock and the folders
//   made for it are the user's alone (0600, 0700): a file found open to
//   other users (0666, say) is saved 0600 and reported once, by that save;
// - temporary files that killed saves left in the folder (the user's own,
//   unchanged for ten minutes, held by no save) are removed by the next;
// - merged under a lock (an flock on "<name>.prefs.lock"): the file is read
//   again, the keys written here since the last save replace theirs, and
//   the keys that another process saved meanwhile are kept. The last
//   writer of a key wins; nobody loses a key they did not write.
// A save that fails is reported in the check log with its cause; the
// repository keeps its unsaved changes for the next save. A save past the
// process's file-size limit fails with "File too large" like any write
// error only where SIGXFSZ is ignored or handled: a host that keeps its
// default action is ended by the kernel instead.
//
// Only a regular file of at most 64 MiB is read, opened without blocking:
// a FIFO, a device or a larger file at the path is unusable, never waited
// for nor read into memory. A damaged or truncated file (see the format in
// ZORSysPreferenceFile.h), or an unusable one, is reported in the check
// log and set aside as "<name>.prefs.damaged-<date>-<time>" before
// anything is written, so that nobody's stored values are overwritten
// without a trace; a file that cannot be read (a folder there, no
// permission), or one that cannot be set aside, makes saves fail rather
// than replace it.
//
// (The stand-in's seam for tests: ZORSysPreferenceRepositorySeam.h.)
//
// Not supported: removing a key; saving under another name; several
// threads (everything runs on the user-interface thread).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZORResult.h"
#include "ZORString.h"

class ZORSysPreferenceRepository {
 public:
  // The repository of that name, or null when there is none: no provider
  // answers, the name is empty, holds '/' or a NUL, or is "." or "..", or
  // no configuration folder is known.
  static ZORSysPreferenceRepository* GetPreferenceRepository(const ZORString& i_name);

  ZORSysPreferenceRepository(const ZORSysPreferenceRepository&) = delete;
  ZORSysPreferenceRepository& operator=(const ZORSysPreferenceRepository&) = delete;
  ~ZORSysPreferenceRepository();

  // The name the repository was asked for by.
  const ZORString& GetName() const { return _name; }

  // Copies the first i_count values of the key into o_values: S_OK; E_FAIL
  // when the key is missing or holds fewer values (o_values untouched);
  // E_INVALIDARG for an empty key, a null output or a count below 1.
  HRESULT ReadPreference(const ZORString& i_key, int* o_values, int i_count) const;
  // Makes the key hold the i_count values: S_OK; E_INVALIDARG for an empty
  // key, null values or a count below 1 (nothing changes).
  HRESULT WritePreference(const ZORString& i_key, const int* i_values, int i_count);
  // Saves to the repository's file (see above): S_OK, or E_FAIL, reported.
  // i_name is null or the repository's own name; another is E_INVALIDARG.
  HRESULT SaveRepository(const char* i_name = nullptr);

 private:
  friend struct ZORSysPreferenceRegistry;
  friend class ZORSysPreferenceRepositorySeam;
  ZORSysPreferenceRepository(const ZORString& i_name, std::string i_folder);

  void _Load();
  HRESULT _SaveLocked();
  // Reads the file into o_values; false (reported) when it is there and
  // cannot be read, or is damaged and cannot be set aside.
  bool _ReadForMerge(std::map<std::string, std::vector<int>>& o_values);
  bool _SetAside(const std::string& i_unusable);
  void _Report(const std::string& i_problem) const;

  ZORString _name;
  std::string _folder;
  std::string _path;
  std::map<std::string, std::vector<int>> _values;
  std::set<std::string> _unsaved;  // keys written since the last save
};
