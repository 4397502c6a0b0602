// Starts a command-line tool as a real process, for tests and benchmarks
// that watch it from outside. ZORStartToolProcess sends its standard output
// to a file and drops its standard error; the caller waits for it (waitpid,
// or wait4 for its resource use). ZORRunToolProcess runs it to its end and
// gives its exit status and both outputs.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

// The argument and environment vectors of a tool's process: i_program and
// i_arguments, and this process's environment with i_environment added (a
// name given there replaces the inherited value). Made before the process
// starts, so that nothing allocates between a fork and the exec.
class ZORToolCommand {
 public:
  ZORToolCommand(const char* i_program, const std::vector<std::string>& i_arguments,
                 const std::vector<std::pair<std::string, std::string>>& i_environment)
      : _words{i_program} {
    _words.insert(_words.end(), i_arguments.begin(), i_arguments.end());
    for (char** entry = environ; *entry; ++entry) {
      const std::string variable(*entry);
      bool replaced = false;
      for (const auto& [name, value] : i_environment) replaced = replaced || variable.rfind(name + "=", 0) == 0;
      if (!replaced) _variables.push_back(variable);
    }
    for (const auto& [name, value] : i_environment) _variables.push_back(name + "=" + value);
    for (auto& word : _words) _argv.push_back(word.data());
    _argv.push_back(nullptr);
    for (auto& variable : _variables) _envp.push_back(variable.data());
    _envp.push_back(nullptr);
  }
  ZORToolCommand(const ZORToolCommand&) = delete;
  ZORToolCommand& operator=(const ZORToolCommand&) = delete;

  char* const* Argv() const { return _argv.data(); }
  char* const* Envp() const { return _envp.data(); }

 private:
  std::vector<std::string> _words;
  std::vector<std::string> _variables;
  std::vector<char*> _argv;  // points into _words
  std::vector<char*> _envp;  // points into _variables
};

// i_program started with i_arguments, its standard output written to
// i_stdout and its standard error to i_stderr (each made or emptied), in
// this process's environment with i_environment added (a name given there
// replaces the inherited value). Gives the process id, or -1 when it could
// not be started.
inline pid_t ZORSpawnToolProcess(const char* i_program, const std::vector<std::string>& i_arguments,
                                 const std::string& i_stdout, const std::string& i_stderr,
                                 const std::vector<std::pair<std::string, std::string>>& i_environment = {}) {
  const ZORToolCommand command(i_program, i_arguments, i_environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, i_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, i_stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, i_program, &actions, nullptr, command.Argv(), command.Envp());
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

// i_program started with i_arguments, in this process's environment; its
// output written to i_stdout (made or emptied), its standard error
// dropped. Gives the process id, or -1 when it could not be started.
inline pid_t ZORStartToolProcess(const char* i_program, const std::vector<std::string>& i_arguments,
                                 const std::string& i_stdout) {
  return ZORSpawnToolProcess(i_program, i_arguments, i_stdout, "/dev/null");
}

struct ZORToolProcessResult {
  int status;  // the exit status; -1 when the tool did not start or did not exit
  std::string out;
  std::string err;
};

// i_program run to its end with i_arguments and i_environment added to
// this process's environment; its outputs are kept in i_folder, as the
// files "stdout" and "stderr".
inline ZORToolProcessResult ZORRunToolProcess(
    const char* i_program, const std::vector<std::string>& i_arguments, const std::string& i_folder,
    const std::vector<std::pair<std::string, std::string>>& i_environment = {}) {
  const std::string outPath = i_folder + "/stdout", errPath = i_folder + "/stderr";
  const pid_t pid = ZORSpawnToolProcess(i_program, i_arguments, outPath, errPath, i_environment);
  int raw = 0;
  const bool exited = pid >= 0 && ::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw);
  const auto read = [](const std::string& i_path) {
    std::ifstream in(i_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  return {exited ? WEXITSTATUS(raw) : -1, read(outPath), read(errPath)};
}
