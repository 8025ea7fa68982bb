#include "process_tree_end.h"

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
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPause = std::chrono::milliseconds(1);
// Of /proc/PID/stat, counting from 1.
constexpr int kStateField = 3;
constexpr int kParentField = 4;
constexpr int kUserTimeField = 14;
constexpr int kSystemTimeField = 15;
constexpr int kStartTimeField = 22;

std::map<pid_t, ProcessStat> AllProcesses() {
  std::map<pid_t, ProcessStat> processes;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      ProcessStat process;
      if (*end == '\0' && pid > 0 && ReadProcessStat(pid_t(pid), &process)) processes[pid_t(pid)] = process;
    }
    closedir(proc);
  }
  return processes;
}

// The roots and their descendants, each with what it was when seen.
std::vector<std::pair<pid_t, ProcessStat>> TreesOf(const std::vector<pid_t>& roots) {
  const std::map<pid_t, ProcessStat> processes = AllProcesses();
  std::vector<std::pair<pid_t, ProcessStat>> tree;
  for (const pid_t root : roots)
    if (const auto it = processes.find(root); it != processes.end()) tree.push_back(*it);
  for (size_t next = 0; next < tree.size(); ++next)
    for (const auto& [pid, process] : processes)
      if (process.parent == tree[next].first) tree.emplace_back(pid, process);
  return tree;
}

// A zombie runs no more; whoever adopted it reaps it.
bool Runs(pid_t pid) {
  ProcessStat process;
  return ReadProcessStat(pid, &process) && process.state != 'Z' && process.state != 'X';
}

int OpenProcessFd(pid_t pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }

// What each thread of the process started, as the kernel lists it; nothing
// when the kernel keeps no such lists.
std::optional<std::vector<pid_t>> ChildrenOf(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (!folder) return std::nullopt;
  std::vector<pid_t> children;
  bool listed = false;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream list(tasks + "/" + entry->d_name + "/children");
    listed = listed || list.is_open();
    for (pid_t child = 0; list >> child;) children.push_back(child);
  }
  closedir(folder);
  if (!listed) return std::nullopt;
  return children;
}

// Without the kernel's lists: a look at every process there is.
std::vector<pid_t> DescendantsBySearch(pid_t root) {
  std::vector<pid_t> descendants;
  for (const auto& [pid, process] : TreesOf({root}))
    if (pid != root) descendants.push_back(pid);
  return descendants;
}

}  // namespace

bool ReadProcessStat(pid_t pid, ProcessStat* process) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return false;
  // The name in brackets may hold spaces; the fields after it do not.
  const size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 2 >= text.size()) return false;
  std::istringstream fields(text.substr(nameEnd + 2));
  std::vector<std::string> values;  // from the state field on
  for (std::string value; int(values.size()) <= kStartTimeField - kStateField && fields >> value;)
    values.push_back(value);
  if (int(values.size()) <= kStartTimeField - kStateField) return false;
  const auto field = [&values](int number) { return values[std::size_t(number - kStateField)]; };
  process->state = field(kStateField)[0];
  process->parent = pid_t(std::stol(field(kParentField)));
  process->userTicks = std::stoull(field(kUserTimeField));
  process->systemTicks = std::stoull(field(kSystemTimeField));
  process->startTime = std::stoull(field(kStartTimeField));
  return true;
}

std::vector<pid_t> DescendantsOf(pid_t root) {
  std::vector<pid_t> tree{root};
  for (std::size_t next = 0; next < tree.size(); ++next) {
    const auto children = ChildrenOf(tree[next]);
    if (!children) {
      if (next == 0) return DescendantsBySearch(root);
      continue;
    }
    tree.insert(tree.end(), children->begin(), children->end());
  }
  tree.erase(tree.begin());
  return tree;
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
    ProcessStat now;
    if (!ReadProcessStat(pid, &now) || now.startTime != seen.startTime) {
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
