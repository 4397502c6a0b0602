// The stand-in's own, not the host's: the seam of the user's preference
// repositories (ZORSysPreferenceRepository.h), and what tests inspect.
//
// SetProvider replaces the function behind GetPreferenceRepository (a
// provider that gives null plays a host without preferences); an empty
// function brings the default back. ZORScopedPreferenceRepositoryProvider
// does this for one scope.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ZORString.h"
#include "ZORSysPreferenceRepository.h"

class ZORSysPreferenceRepositorySeam {
 public:
  using Provider = std::function<ZORSysPreferenceRepository*(const ZORString& i_name)>;

  // Installs a provider; an empty one restores the default. Gives the
  // previous provider (empty when it was the default).
  static Provider SetProvider(Provider i_provider);
  // The default provider's answer, for providers that wrap it.
  static ZORSysPreferenceRepository* GetDefaultRepository(const ZORString& i_name);

  // The repository's file.
  static const std::string& GetFilePath(const ZORSysPreferenceRepository& i_repository) { return i_repository._path; }
  // Whether keys were written since the last save.
  static bool HasUnsavedChanges(const ZORSysPreferenceRepository& i_repository) {
    return !i_repository._unsaved.empty();
  }
};

// Replaces the provider of preference repositories for one scope (tests).
// Default-constructed, it removes the repositories: every name gives null.
class ZORScopedPreferenceRepositoryProvider {
 public:
  ZORScopedPreferenceRepositoryProvider() : ZORScopedPreferenceRepositoryProvider(NoRepository()) {}
  explicit ZORScopedPreferenceRepositoryProvider(ZORSysPreferenceRepositorySeam::Provider i_provider)
      : _previous(ZORSysPreferenceRepositorySeam::SetProvider(std::move(i_provider))) {}
  ~ZORScopedPreferenceRepositoryProvider() { ZORSysPreferenceRepositorySeam::SetProvider(std::move(_previous)); }
  ZORScopedPreferenceRepositoryProvider(const ZORScopedPreferenceRepositoryProvider&) = delete;
  ZORScopedPreferenceRepositoryProvider& operator=(const ZORScopedPreferenceRepositoryProvider&) = delete;

  // A provider that has no repository to give: a host without preferences.
  static ZORSysPreferenceRepositorySeam::Provider NoRepository() {
    return [](const ZORString&) -> ZORSysPreferenceRepository* { return nullptr; };
  }

 private:
  ZORSysPreferenceRepositorySeam::Provider _previous;
};
