#include "process_tree_end.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "process_facts.h"

namespace tavrilo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPause = std::chrono::milliseconds(1);

// Every process there is, with what it was when seen.
std::map<pid_t, ProcessStat> ProcessesAsSeen() {
  std::map<pid_t, ProcessStat> processes;
  for (const pid_t pid : AllProcesses())
    if (const auto process = ReadProcessStat(pid)) processes[pid] = *process;
  return processes;
}

// The roots and their descendants, each with what it was when seen.
std::vector<std::pair<pid_t, ProcessStat>> TreesOf(const std::vector<pid_t>& roots) {
  const std::map<pid_t, ProcessStat> processes = ProcessesAsSeen();
  std::vector<std::pair<pid_t, ProcessStat>> tree;
  for (const pid_t root : roots)
    if (const auto it = processes.find(root); it != processes.end()) tree.push_back(*it);
  for (size_t next = 0; next < tree.size(); ++next)
    for (const auto& [pid, process] : processes)
      if (process.parent == tree[next].first) tree.emplace_back(pid, process);
  return tree;
}

int OpenProcessFd(pid_t pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

void KillProcessTree(pid_t root, int waitMs) {
  const auto tree = TreesOf({root});
  for (const auto& [pid, process] : tree) kill(pid, SIGKILL);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (const auto& [pid, process] : tree)
    while (ProcessRuns(pid) && Clock::now() < deadline) std::this_thread::sleep_for(kPollPause);
}

DescendantsWatch::DescendantsWatch(const std::vector<pid_t>& roots) {
  if (roots.empty()) return;
  const auto tree = TreesOf(roots);
  for (const auto& [pid, seen] : tree) {
    if (std::find(roots.begin(), roots.end(), pid) != roots.end()) continue;
    const int fd = OpenProcessFd(pid);
    if (fd < 0) continue;
    // Between the look and the open the id may have passed to a newcomer.
    const auto now = ReadProcessStat(pid);
    if (!now || now->startTime != seen.startTime) {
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
