/*
 * Starts a program with its output discarded, reads its memory and CPU figures from Linux's /proc,
 * and ends it with SIGTERM. The process id ties the steps together: the constructor sets it, both
 * readings build their path from it, and Stop resets it to -1 once the child is reaped. Readings
 * must therefore come before Stop.
 */
#include "bench/qt/target_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace quorvel::bench {

TargetProcess::TargetProcess(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Searches PATH and passes on this process's environment, DISPLAY included. Failure comes back
  // as the return value, not in errno.
  const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + command.front());
}

TargetProcess::~TargetProcess() { Stop(); }

void TargetProcess::Stop() {
  // Lets the destructor follow an explicit Stop; kill with -1 would signal every process it may
  // reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

long TargetProcess::PeakResidentKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  throw std::runtime_error("no VmHWM for process " + std::to_string(pid_));
}

long TargetProcess::CpuTicks() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields after it are plain numbers.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // Skipping fields 3 to 13 leaves utime (14) and stime (15) next.
  for (int i = 3; i <= 13; ++i) fields >> field;  // state .. cmajflt
  long utime = 0, stime = 0;
  fields >> utime >> stime;
  return utime + stime;
}

std::vector<std::string> SplitCommand(const std::string& text) {
  std::istringstream words(text);
  std::vector<std::string> command;
  for (std::string word; words >> word;) command.push_back(word);
  if (command.empty()) throw std::runtime_error("empty command");
  return command;
}

}  // namespace quorvel::bench
