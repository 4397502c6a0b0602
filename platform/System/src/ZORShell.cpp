/*
 * Offers the ShellExecuteW call on top of xdg-open. The call accepts just the "open" operation,
 * turns the UTF-16 file name into UTF-8 and passes it to the installed opener, or to
 * ZORShellOpenWithXdgOpen when none is set. Results follow the ShellExecute convention, where a
 * value above 32 means success. Started processes are remembered and reaped at the next start, so
 * the caller does not wait for them.
 */
#include "ZORShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "ZORShellSeams.h"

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
  // waitpid gives 0 while the child still runs; its pid (now reaped) and -1 (no such child) both
  // end the entry.
  std::erase_if(pending, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::intptr_t ShellCodeOfSpawnError(int i_error) {
  if (i_error == ENOENT || i_error == ENOTDIR) return 2;
  if (i_error == EACCES || i_error == EPERM) return 5;
  return 8;
}

void AppendUtf8(std::string& io_text, char32_t i_code) {
  if (i_code < 0x80) {
    io_text += static_cast<char>(i_code);
  } else if (i_code < 0x800) {
    io_text += static_cast<char>(0xC0 | (i_code >> 6));
    io_text += static_cast<char>(0x80 | (i_code & 0x3F));
  } else if (i_code < 0x10000) {
    io_text += static_cast<char>(0xE0 | (i_code >> 12));
    io_text += static_cast<char>(0x80 | ((i_code >> 6) & 0x3F));
    io_text += static_cast<char>(0x80 | (i_code & 0x3F));
  } else {
    io_text += static_cast<char>(0xF0 | (i_code >> 18));
    io_text += static_cast<char>(0x80 | ((i_code >> 12) & 0x3F));
    io_text += static_cast<char>(0x80 | ((i_code >> 6) & 0x3F));
    io_text += static_cast<char>(0x80 | (i_code & 0x3F));
  }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8Of(const char16_t* i_text) {
  std::string text;
  for (const char16_t* at = i_text; *at; ++at) {
    char32_t code = *at;
    // Reading at[1] stays in bounds, since *at is not the terminator and at[1] is at worst the
    // terminator itself.
    if (code >= 0xD800 && code <= 0xDBFF && at[1] >= 0xDC00 && at[1] <= 0xDFFF) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (at[1] - 0xDC00);
      ++at;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(text, code);
  }
  return text;
}

// The shell's operation names are not case-sensitive.
bool IsOpen(const char16_t* i_operation) {
  const char16_t* expected = u"open";
  for (; *expected; ++expected, ++i_operation)
    if ((*i_operation | 0x20) != *expected) return false;
  return *i_operation == 0;
}
}  // namespace

std::intptr_t ZORShellOpenWithXdgOpen(const char* i_path) {
  if (!i_path || !*i_path) return 2;
  ReapFinishedOpeners();
  char program[] = "xdg-open";
  std::string path(i_path);
  // Only the two leading backslashes change; those further on stay as they are.
  if (path.starts_with("\\\\")) path.replace(0, 2, "//");
  // A path that begins with '-' would be read as an option of the opener.
  if (path.front() == '-') path.insert(0, "./");
  std::vector<char*> arguments{program, path.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program, nullptr, nullptr, arguments.data(), environ);
  if (error != 0) return ShellCodeOfSpawnError(error);
  PendingOpeners().push_back(pid);
  // This says that the opener was started; its exit status is not looked at.
  return 42;
}

std::intptr_t ShellExecuteW(void*, const char16_t* i_operation, const char16_t* i_file, const char16_t*,
                            const char16_t*, int) {
  if (!i_operation || !IsOpen(i_operation)) return 31;
  if (!i_file || !*i_file) return 2;
  const std::string path = Utf8Of(i_file);
  const ZORShellOpener& opener = InstalledOpener();
  return opener ? opener(path.c_str()) : ZORShellOpenWithXdgOpen(path.c_str());
}

// The previous opener is returned so that a caller can put it back; an empty one selects xdg-open
// again.
ZORShellOpener ZORShellSetOpener(ZORShellOpener i_opener) {
  return std::exchange(InstalledOpener(), std::move(i_opener));
}
