// Child processes for tests of faults that belong to a process: a hang, a
// signal's default action, a limit of the process, another user.
//
// ZORRunInChild runs a function in a forked child under a watchdog and
// tells how the child ended: its exit code, the signal that ended it, or
// that the watchdog had to end it (a hang). ZORForkToolProcess starts a
// tool as ZORSpawnToolProcess does, with a file-size limit, a standard
// input and another user applied in the child before the program starts.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZORToolProcess.h"

struct ZORChildOutcome {
  int exitCode = -1;  // -1 when the child did not exit
  int signal = 0;     // the signal that ended it, 0 when it exited
  bool hung = false;  // ended by the watchdog
  std::string Describe() const {
    if (hung) return "hung (ended by the watchdog)";
    if (signal) return "ended by signal " + std::to_string(signal);
    return "exited with " + std::to_string(exitCode);
  }
};

// Waits for the child; a child that the watchdog's SIGALRM ended hung.
inline ZORChildOutcome ZORWaitChild(pid_t i_child) {
  ZORChildOutcome outcome;
  int status = 0;
  if (i_child < 0 || ::waitpid(i_child, &status, 0) != i_child) return outcome;
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  outcome.hung = outcome.signal == SIGALRM;
  return outcome;
}

// i_body run in a child that the watchdog ends after i_seconds; its answer
// is the child's exit code.
inline ZORChildOutcome ZORRunInChild(const std::function<int()>& i_body, unsigned int i_seconds = 20) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(i_seconds);
    ::_exit(i_body());
  }
  return ZORWaitChild(child);
}

struct ZORChildSetup {
  rlim_t fileSizeLimit = RLIM_INFINITY;  // RLIMIT_FSIZE of the child
  int standardInput = -1;                // a descriptor given to the child as its standard input
  uid_t user = static_cast<uid_t>(-1);   // the child's user and group (needs root)
  gid_t group = static_cast<gid_t>(-1);
  unsigned int watchdogSeconds = 60;  // the child is ended by SIGALRM after this long
};

// i_program started with i_arguments, its outputs in i_stdout and
// i_stderr, i_environment added to this process's, and i_setup applied.
// Gives the process id, or -1.
inline pid_t ZORForkToolProcess(const char* i_program, const std::vector<std::string>& i_arguments,
                                const std::string& i_stdout, const std::string& i_stderr,
                                const std::vector<std::pair<std::string, std::string>>& i_environment,
                                const ZORChildSetup& i_setup) {
  // Everything that allocates is made before the fork.
  const ZORToolCommand command(i_program, i_arguments, i_environment);

  const pid_t child = ::fork();
  if (child != 0) return child;
  const int out = ::open(i_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open(i_stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
  if (i_setup.standardInput >= 0 && ::dup2(i_setup.standardInput, STDIN_FILENO) < 0) ::_exit(126);
  const rlimit limit{i_setup.fileSizeLimit, i_setup.fileSizeLimit};
  if (i_setup.fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
  if (i_setup.group != static_cast<gid_t>(-1) && (::setgroups(0, nullptr) != 0 || ::setgid(i_setup.group) != 0))
    ::_exit(126);
  if (i_setup.user != static_cast<uid_t>(-1) && ::setuid(i_setup.user) != 0) ::_exit(126);
  ::signal(SIGALRM, SIG_DFL);
  ::alarm(i_setup.watchdogSeconds);
  ::execve(i_program, command.Argv(), command.Envp());
  ::_exit(127);
}
