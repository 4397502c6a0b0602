#include "ZORShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {
ZORShellOpener& InstalledOpener() {
  static ZORShellOpener opener;
  return opener;
}

// Openers started earlier and not yet reaped; reaped without waiting.
std::vector<pid_t>& PendingOpeners() {
  static std::vector<pid_t> pending;
  return pending;
}

void ReapFinishedOpeners() {
  auto& pending = PendingOpeners();
  std::erase_if(pending, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::intptr_t ShellCodeOfSpawnError(int i_error) {
  if (i_error == ENOENT || i_error == ENOTDIR) return 2;
  if (i_error == EACCES || i_error == EPERM) return 5;
  return 8;
}
}  // namespace

std::intptr_t ZORShellOpenWithXdgOpen(const char* i_path) {
  if (!i_path || !*i_path) return 2;
  ReapFinishedOpeners();
  char program[] = "xdg-open";
  // A path that begins with '-' would be read as an option of the opener.
  std::string path = i_path[0] == '-' ? std::string("./") + i_path : std::string(i_path);
  std::vector<char*> arguments{program, path.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program, nullptr, nullptr, arguments.data(), environ);
  if (error != 0) return ShellCodeOfSpawnError(error);
  PendingOpeners().push_back(pid);
  return 42;
}

std::intptr_t ZORShellOpen(const char* i_path) {
  const ZORShellOpener& opener = InstalledOpener();
  return opener ? opener(i_path) : ZORShellOpenWithXdgOpen(i_path);
}

ZORShellOpener ZORShellSetOpener(ZORShellOpener i_opener) {
  return std::exchange(InstalledOpener(), std::move(i_opener));
}
