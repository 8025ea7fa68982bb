#include "process_group.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

#include <sys/prctl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "deadline.h"

namespace tavrilo::testing {

namespace {

constexpr int kExecFailed = 127;
constexpr auto kKilledGroupGone = 5s;
// What the leader started ends on its own once the leader is gone (the web
// helper when its pipe closes), cleaning up as it does in use.
constexpr auto kLeaderlessGroupGone = 5s;

// Everything the child needs is made before the fork: between fork and exec
// a child of a threaded process may only make system calls.
struct PreparedExec {
  std::vector<std::string> environmentText;
  std::vector<char*> argv;
  std::vector<char*> envp;
  std::string stdoutPath;
  std::string stderrPath;

  explicit PreparedExec(const ProgramLaunch& launch)
      : stdoutPath(launch.stdoutPath), stderrPath(launch.stderrPath) {
    for (char** variable = environ; *variable; ++variable) {
      const std::string entry = *variable;
      const std::string name = entry.substr(0, entry.find('='));
      const bool unset = std::find(launch.unsetEnvironment.begin(), launch.unsetEnvironment.end(), name) !=
                         launch.unsetEnvironment.end();
      if (launch.environment.count(name) == 0 && !unset) environmentText.push_back(entry);
    }
    for (const auto& [name, value] : launch.environment) environmentText.push_back(name + "=" + value);
    for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (std::string& entry : environmentText) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }
};

// Standard output goes to outFd, or to the launch's file when it is -1.
[[noreturn]] void Exec(const PreparedExec& exec, bool newGroup, int outFd) {
  if (newGroup) {
    setsid();
    // A test that dies must not leave the program running; what the
    // program started follows when its pipes close.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
  }
  const int in = open("/dev/null", O_RDONLY);
  const int out = outFd >= 0 ? outFd : open(exec.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(exec.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  execve(exec.argv[0], exec.argv.data(), exec.envp.data());
  _exit(kExecFailed);
}

}  // namespace

ProcessGroup::ProcessGroup(const ProgramLaunch& launch) {
  const PreparedExec exec(launch);
  leader_ = fork();
  if (leader_ == 0) Exec(exec, true, -1);
}

// The leader goes first, as a program killed in use would: what it started
// then ends the way it does in use, and removes what it made (the web
// helper its browser's home in the temporary folder). Whatever is left
// after that goes with the group.
ProcessGroup::~ProcessGroup() {
  if (leader_ > 0 && !reaped_) {
    (void)Members();  // what the leader started, known before it goes
    kill(leader_, SIGKILL);
    int status = 0;
    waitpid(leader_, &status, 0);
    reaped_ = true;
    (void)WaitUntilEmpty(kLeaderlessGroupGone);
  }
  KillAll();
}

std::optional<int> ProcessGroup::WaitForExit(std::chrono::milliseconds timeout) {
  if (reaped_ || leader_ <= 0) return status_;
  bool lost = false;
  WaitUntil("process " + std::to_string(leader_) + " to exit", timeout, [&] {
    int status = 0;
    const pid_t done = waitpid(leader_, &status, WNOHANG);
    if (done == leader_) {
      reaped_ = true;
      status_ = status;
    }
    lost = done < 0;
    return reaped_ || lost;
  });
  return status_;
}

bool ProcessGroup::LeaderRuns() {
  if (reaped_ || leader_ <= 0) return false;
  int status = 0;
  if (waitpid(leader_, &status, WNOHANG) != leader_) return true;
  reaped_ = true;
  status_ = status;
  return false;
}

// A member that takes a process group of its own (the web helper takes a
// session) takes its group along: its processes stay members, also once
// the member that started them is gone. Process ids come round again soon
// on a busy machine, so a group counts only while its leader is the one
// first seen, or gone.
std::vector<pid_t> ProcessGroup::Members() const {
  std::vector<pid_t> pids;
  for (const auto& [pid, startTime] : MembersAsSeen()) pids.push_back(pid);
  return pids;
}

std::vector<std::pair<pid_t, unsigned long long>> ProcessGroup::MembersAsSeen() const {
  std::vector<std::pair<pid_t, unsigned long long>> members;
  if (leader_ <= 0) return members;
  std::map<pid_t, ProcessStat> processes;
  for (const pid_t pid : AllProcesses())
    if (const std::optional<ProcessStat> stat = ReadProcessStat(pid)) processes[pid] = *stat;
  const auto leaderStart = [&](pid_t group) {
    const auto leader = processes.find(group);
    return leader == processes.end() ? 0ULL : leader->second.startTime;
  };
  for (auto it = offshoots_.begin(); it != offshoots_.end();) {
    const unsigned long long start = leaderStart(it->first);
    it = start == 0 || start == it->second ? std::next(it) : offshoots_.erase(it);
  }
  const auto ours = [this](pid_t group) { return group == leader_ || offshoots_.count(group) > 0; };
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [pid, stat] : processes) {
      const auto parent = processes.find(stat.parent);
      if (!ours(stat.group) && parent != processes.end() && ours(parent->second.group)) {
        offshoots_[stat.group] = leaderStart(stat.group);
        grown = true;
      }
    }
  }
  std::set<pid_t> living;
  for (const auto& [pid, stat] : processes) {
    if (!ours(stat.group) || !stat.Runs()) continue;
    members.emplace_back(pid, stat.startTime);
    living.insert(stat.group);
  }
  // A group with nobody left is gone, and its number may pass to another.
  for (auto it = offshoots_.begin(); it != offshoots_.end();)
    it = living.count(it->first) ? std::next(it) : offshoots_.erase(it);
  return members;
}

bool ProcessGroup::WaitUntilEmpty(std::chrono::milliseconds timeout) const {
  return WaitUntil("every process of group " + std::to_string(leader_) + " to end", timeout,
                   [this] { return Members().empty(); });
}

std::vector<pid_t> ProcessGroup::Children() const {
  return leader_ > 0 ? ChildrenOf(leader_) : std::vector<pid_t>{};
}

bool ProcessGroup::WaitUntilNoChildren(std::chrono::milliseconds timeout) const {
  return WaitUntil("every child of process " + std::to_string(leader_) + " to end", timeout,
                   [this] { return Children().empty(); });
}

std::vector<pid_t> ProcessGroup::MembersRunning(const std::string& programName) const {
  std::vector<pid_t> found;
  for (const pid_t pid : Members()) {
    if (pid == leader_) continue;
    const std::string commandLine = ReadProcessFile(pid, "cmdline");
    const std::string program = commandLine.substr(0, commandLine.find('\0'));
    if (program.size() >= programName.size() &&
        program.compare(program.size() - programName.size(), programName.size(), programName) == 0) {
      found.push_back(pid);
    }
  }
  return found;
}

void ProcessGroup::KillAll() {
  if (leader_ <= 0) return;
  const auto offshootMembers = MembersAsSeen();
  kill(-leader_, SIGKILL);
  KillMembers(offshootMembers);
  if (!reaped_) {
    int status = 0;
    waitpid(leader_, &status, 0);
    reaped_ = true;
  }
  // What an offshoot started meanwhile.
  (void)WaitUntil("every process of group " + std::to_string(leader_) + " to end", kKilledGroupGone, [this] {
    const auto left = MembersAsSeen();
    KillMembers(left);
    return left.empty();
  });
}

// Each through a process descriptor taken while it is still the process
// seen, so that no newcomer with a freed id is hit.
void ProcessGroup::KillMembers(const std::vector<std::pair<pid_t, unsigned long long>>& members) const {
  for (const auto& [pid, startTime] : members) {
    const int descriptor = int(syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) continue;
    const std::optional<ProcessStat> now = ReadProcessStat(pid);
    if (now && now->startTime == startTime) syscall(SYS_pidfd_send_signal, descriptor, SIGKILL, nullptr, 0);
    close(descriptor);
  }
}

std::optional<std::string> RunToEnd(const ProgramLaunch& launch, std::chrono::milliseconds timeout) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  const PreparedExec exec(launch);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    Exec(exec, false, STDOUT_FILENO);
  }
  close(output[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
  bool timedOut = false;
  while (pid > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd ready{output[0], POLLIN, 0};
    if (poll(&ready, 1, int(left.count())) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(output[0], bytes, sizeof bytes);
    if (count <= 0) break;
    text.append(bytes, std::size_t(count));
  }
  close(output[0]);
  if (pid <= 0) return std::nullopt;
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

std::string FoundOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return program;
}

void Signal(pid_t pid, int signal) { kill(pid, signal); }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    files.push_back(entry.path());
  return files;
}

bool MapsFileNamed(pid_t pid, const std::string& text) {
  return ReadProcessFile(pid, "maps").find(text) != std::string::npos;
}

std::string DescribeWaitStatus(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended in an unknown way";
}

std::string DescribeWaitStatus(const std::optional<int>& status) {
  return status ? DescribeWaitStatus(*status) : "still running";
}

bool ExitedWithZero(const std::optional<int>& status) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace tavrilo::testing
