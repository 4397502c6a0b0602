/*
 * Starts xdg-open for a path, watches it briefly and turns the outcome into a shell code, where
 * values above 32 mean success. OpenAndWait keeps the opener's first line of output in LastMessage
 * when it fails, and ZORKivOpenFailure reads it afterwards, so the reason belongs to the latest
 * open only.
 */
#include "ZORKivDesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "ZORShellSeams.h"

extern char** environ;

namespace {

constexpr auto kWait = std::chrono::seconds(3);
constexpr auto kPoll = std::chrono::milliseconds(20);
// The shell's answer when no program is associated with the file.
constexpr std::intptr_t kNoAssociation = 31;

std::string& LastMessage() {
  static std::string message;
  return message;
}

// The first line that the opener wrote, without its line end.
std::string FirstLine(std::FILE* i_output) {
  // The opener's duplicated descriptors share this file's position, which stands after its output;
  // without the rewind nothing would be read.
  std::rewind(i_output);
  char line[512] = {};
  if (!std::fgets(line, sizeof line, i_output)) return std::string();
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::intptr_t ShellCodeOfSpawnError(int i_error) {
  if (i_error == ENOENT || i_error == ENOTDIR) return 2;
  if (i_error == EACCES || i_error == EPERM) return 5;
  return 8;
}

// 0 once it exited with 0 or still runs after the wait, else its status.
int WaitForOpener(pid_t i_pid) {
  const auto until = std::chrono::steady_clock::now() + kWait;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t ended = ::waitpid(i_pid, &status, WNOHANG);
    // A signal gives 128 plus its number, as shells do: signal 9 becomes 137.
    if (ended == i_pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (ended < 0) return 0;
    std::this_thread::sleep_for(kPoll);
  }
  return 0;
}

std::intptr_t OpenAndWait(const char* i_path) {
  // Keeps an earlier failure's text from explaining this one.
  LastMessage().clear();
  std::FILE* output = std::tmpfile();
  if (!output) return 8;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ::fileno(output), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ::fileno(output), STDERR_FILENO);
  char program[] = "xdg-open";
  std::string path(i_path);
  std::vector<char*> arguments{program, path.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself instead of setting errno.
  const int error = posix_spawnp(&pid, program, &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    std::fclose(output);
    return ShellCodeOfSpawnError(error);
  }
  const int status = WaitForOpener(pid);
  if (status != 0) LastMessage() = FirstLine(output);
  // A program still running has its own descriptors, so closing ours does not disturb its output.
  std::fclose(output);
  // An exit status of 3, say, becomes 31, which the report tool warns about; 42 passes as opened.
  return status == 0 ? 42 : kNoAssociation;
}

}  // namespace

void ZORKivInstallDesktopOpener() { ZORShellSetOpener(OpenAndWait); }

std::string ZORKivOpenFailure(std::intptr_t i_shellCode) {
  // The opener's own words come before the general meaning of the code.
  if (!LastMessage().empty()) return LastMessage();
  if (i_shellCode == 2) return "no program to open it was found (xdg-open)";
  if (i_shellCode == 5) return "not allowed to start the opener";
  if (i_shellCode == kNoAssociation) return "xdg-open found no program for it";
  return "the opener could not be started";
}
