#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace quorvel::bench {

// A program under measurement, started without a shell; its output goes to /dev/null.
class TargetProcess {
 public:
  explicit TargetProcess(const std::vector<std::string>& command);  // throws if it cannot start
  ~TargetProcess();  // stops it if it still runs
  TargetProcess(const TargetProcess&) = delete;
  TargetProcess& operator=(const TargetProcess&) = delete;

  // Sends SIGTERM and reaps it.
  void Stop();

  // Peak resident set so far, in kB (VmHWM).
  long PeakResidentKb() const;
  // CPU time used so far, user and system, in clock ticks.
  long CpuTicks() const;

 private:
  pid_t pid_ = -1;
};

// A command line split at spaces: "env QT_X=1 ./quorvel" is three words.
std::vector<std::string> SplitCommand(const std::string& text);

}  // namespace quorvel::bench
