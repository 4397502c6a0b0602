// Starts a command-line tool as a real process, for tests and benchmarks
// that watch it from outside: its standard output goes to a file, its
// standard error is dropped. The caller waits for it (waitpid, or wait4
// for its resource use).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// i_program started with i_arguments, in this process's environment; its
// output written to i_stdout (made or emptied). Gives the process id, or
// -1 when it could not be started.
inline pid_t ZORStartToolProcess(const char* i_program, const std::vector<std::string>& i_arguments,
                                 const std::string& i_stdout) {
  std::vector<std::string> words{i_program};
  words.insert(words.end(), i_arguments.begin(), i_arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, i_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, i_program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}
