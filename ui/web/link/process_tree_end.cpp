#include "ui/web/link/process_tree_end.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace tavrilo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPause = std::chrono::milliseconds(1);
constexpr int kStartTimeField = 22;  // of /proc/PID/stat, counting from 1

struct ProcessState {
  pid_t parent = 0;
  char state = '?';
  unsigned long long startTime = 0;
};

bool ReadState(pid_t pid, ProcessState* process) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return false;
  const size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 2 >= text.size()) return false;
  // Fields from the third on: state, parent, ...
  std::istringstream fields(text.substr(nameEnd + 2));
  fields >> process->state >> process->parent;
  std::string skipped;
  for (int field = 5; field < kStartTimeField && fields >> skipped; ++field) {
  }
  fields >> process->startTime;
  return bool(fields);
}

std::map<pid_t, ProcessState> AllProcesses() {
  std::map<pid_t, ProcessState> processes;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      ProcessState process;
      if (*end == '\0' && pid > 0 && ReadState(pid_t(pid), &process)) processes[pid_t(pid)] = process;
    }
    closedir(proc);
  }
  return processes;
}

// The roots and their descendants, each with what it was when seen.
std::vector<std::pair<pid_t, ProcessState>> TreesOf(const std::vector<pid_t>& roots) {
  const std::map<pid_t, ProcessState> processes = AllProcesses();
  std::vector<std::pair<pid_t, ProcessState>> tree;
  for (const pid_t root : roots)
    if (const auto it = processes.find(root); it != processes.end()) tree.push_back(*it);
  for (size_t next = 0; next < tree.size(); ++next)
    for (const auto& [pid, process] : processes)
      if (process.parent == tree[next].first) tree.emplace_back(pid, process);
  return tree;
}

// A zombie runs no more; whoever adopted it reaps it.
bool Runs(pid_t pid) {
  ProcessState process;
  return ReadState(pid, &process) && process.state != 'Z' && process.state != 'X';
}

int OpenProcessFd(pid_t pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

std::vector<pid_t> DescendantsOf(pid_t root) {
  std::vector<pid_t> descendants;
  for (const auto& [pid, process] : TreesOf({root}))
    if (pid != root) descendants.push_back(pid);
  return descendants;
}

void KillProcessTree(pid_t root, int waitMs) {
  const auto tree = TreesOf({root});
  for (const auto& [pid, process] : tree) kill(pid, SIGKILL);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (const auto& [pid, process] : tree)
    while (Runs(pid) && Clock::now() < deadline) std::this_thread::sleep_for(kPollPause);
}

DescendantsWatch::DescendantsWatch(const std::vector<pid_t>& roots) {
  if (roots.empty()) return;
  const auto tree = TreesOf(roots);
  for (const auto& [pid, seen] : tree) {
    if (std::find(roots.begin(), roots.end(), pid) != roots.end()) continue;
    const int fd = OpenProcessFd(pid);
    if (fd < 0) continue;
    // Between the look and the open the id may have passed to a newcomer.
    ProcessState now;
    if (!ReadState(pid, &now) || now.startTime != seen.startTime) {
      close(fd);
      continue;
    }
    processFds_.push_back(fd);
  }
}

DescendantsWatch::~DescendantsWatch() {
  for (const int fd : processFds_) close(fd);
}

// A process descriptor turns readable when its process has ended.
bool DescendantsWatch::WaitUntilGone(int waitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (const int fd : processFds_) {
    pollfd ended{fd, POLLIN, 0};
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      const int ready = poll(&ended, 1, int(std::max<long long>(left, 0)));
      if (ready > 0) break;
      if (ready == 0) return false;
    }
  }
  return true;
}

void DescendantsWatch::KillAll() {
  for (const int fd : processFds_) syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
}

}  // namespace tavrilo
