#include "ui/web/link/process_tree_end.h"

#include <dirent.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPause = std::chrono::milliseconds(1);

struct ProcessState {
  pid_t parent = 0;
  char state = '?';
};

bool ReadState(pid_t pid, ProcessState* process) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return false;
  const size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 4 >= text.size()) return false;
  process->state = text[nameEnd + 2];
  process->parent = pid_t(std::strtol(text.c_str() + nameEnd + 4, nullptr, 10));
  return true;
}

std::vector<pid_t> TreeOf(pid_t root) {
  std::map<pid_t, pid_t> parents;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long pid = std::strtol(entry->d_name, &end, 10);
      ProcessState process;
      if (*end == '\0' && pid > 0 && ReadState(pid_t(pid), &process)) parents[pid_t(pid)] = process.parent;
    }
    closedir(proc);
  }
  std::vector<pid_t> tree{root};
  for (size_t next = 0; next < tree.size(); ++next)
    for (const auto& [pid, parent] : parents)
      if (parent == tree[next]) tree.push_back(pid);
  return tree;
}

// A zombie runs no more; whoever adopted it reaps it.
bool Runs(pid_t pid) {
  ProcessState process;
  return ReadState(pid, &process) && process.state != 'Z' && process.state != 'X';
}

}  // namespace

void KillProcessTree(pid_t root, int waitMs) {
  const std::vector<pid_t> tree = TreeOf(root);
  for (const pid_t pid : tree) kill(pid, SIGKILL);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (const pid_t pid : tree)
    while (Runs(pid) && Clock::now() < deadline) std::this_thread::sleep_for(kPollPause);
}

}  // namespace tavrilo
