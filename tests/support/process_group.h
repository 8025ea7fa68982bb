#pragma once

// A program under test in a process group of its own, so that everything it
// starts (its web helper, the browser's processes) can be found and ended,
// and looking at processes from outside (what /proc says of each one comes
// from ui/common/process, included here). Every timeout is stretched
// (deadline.h).

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/common/process/process.h"

namespace tavrilo::testing {

using namespace std::chrono_literals;

struct ProgramLaunch {
  std::vector<std::string> arguments;              // the program (a path) first
  std::map<std::string, std::string> environment;  // set on top of ours
  std::vector<std::string> unsetEnvironment;       // taken out of ours
  std::string stdoutPath = "/dev/null";            // RunToEnd returns it instead
  std::string stderrPath = "/dev/null";
};

class ProcessGroup {
 public:
  explicit ProcessGroup(const ProgramLaunch& launch);
  ~ProcessGroup();  // kills the leader, then whatever of the group is left
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  pid_t leader() const { return leader_; }
  bool started() const { return leader_ > 0; }

  // The leader's wait status once it has ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = 10s);
  bool LeaderRuns();

  // Living processes of the group, the leader among them while it runs, and
  // of the groups its members made of their own.
  std::vector<pid_t> Members() const;
  bool WaitUntilEmpty(std::chrono::milliseconds timeout = 10s) const;
  // Members other than the leader whose command line names this program.
  std::vector<pid_t> MembersRunning(const std::string& programName) const;
  // The leader's own children (the game's web helper).
  std::vector<pid_t> Children() const;
  bool WaitUntilNoChildren(std::chrono::milliseconds timeout = 10s) const;

  void KillAll();

 private:
  pid_t leader_ = -1;
  bool reaped_ = false;
  std::optional<int> status_;
  // Members by id and start time.
  std::vector<std::pair<pid_t, unsigned long long>> MembersAsSeen() const;
  void KillMembers(const std::vector<std::pair<pid_t, unsigned long long>>& members) const;

  // Groups its members made of their own, by the start time of the process
  // that led each when first seen (0: none was left).
  mutable std::map<pid_t, unsigned long long> offshoots_;
};

// Runs a program to its end and returns what it wrote on standard output,
// or nothing if it failed or outran the timeout (it is killed then).
std::optional<std::string> RunToEnd(const ProgramLaunch& launch, std::chrono::milliseconds timeout = 10s);

// Where a program of this name is found on PATH, or the name itself.
std::string FoundOnPath(const std::string& program);

// Sends a signal to one process.
void Signal(pid_t pid, int signal);

std::string ReadWholeFile(const std::string& path);
// Every file and folder under the folder, at any depth.
std::vector<std::string> FilesUnder(const std::string& folder);

// Whether the process has mapped a file whose name contains this text.
bool MapsFileNamed(pid_t pid, const std::string& text);

// "exited with status 0", "killed by signal 9"; "still running" for no
// status (a wait that ran out).
std::string DescribeWaitStatus(int status);
std::string DescribeWaitStatus(const std::optional<int>& status);
// Whether a wait's status says the program exited with status 0.
bool ExitedWithZero(const std::optional<int>& status);

}  // namespace tavrilo::testing
