#include "ui/web/prompt_end.h"

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tavrilo {

namespace {

using Clock = std::chrono::steady_clock;

// A process of the tree that will not go is left to the game, which kills
// what is left of a helper that does not end in time.
constexpr auto kMostWait = std::chrono::milliseconds(1000);
constexpr auto kReapPause = std::chrono::microseconds(100);
// Children started while we were ending are looked for again this often.
constexpr auto kRescanEvery = std::chrono::milliseconds(20);

std::map<pid_t, pid_t> ParentsOfAllProcesses() {
  std::map<pid_t, pid_t> parents;
  DIR* proc = opendir("/proc");
  if (!proc) return parents;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    const size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 4 >= text.size()) continue;
    parents[pid_t(pid)] = pid_t(std::strtol(text.c_str() + nameEnd + 4, nullptr, 10));
  }
  closedir(proc);
  return parents;
}

std::vector<pid_t> OurDescendants() {
  const std::map<pid_t, pid_t> parents = ParentsOfAllProcesses();
  std::vector<pid_t> tree{getpid()};
  for (size_t next = 0; next < tree.size(); ++next)
    for (const auto& [pid, parent] : parents)
      if (parent == tree[next]) tree.push_back(pid);
  tree.erase(tree.begin());
  return tree;
}

void KillOurDescendants() {
  for (const pid_t pid : OurDescendants()) kill(pid, SIGKILL);
}

// Orphans of a killed zygote come to us, so once we have no child left the
// whole tree is gone.
void ReapTheTree() {
  const Clock::time_point start = Clock::now();
  Clock::time_point lastScan = start;
  while (Clock::now() - start < kMostWait) {
    const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
    if (reaped < 0 && errno == ECHILD) return;
    if (reaped > 0 || (reaped < 0 && errno == EINTR)) continue;
    if (Clock::now() - lastScan > kRescanEvery) {
      KillOurDescendants();
      lastScan = Clock::now();
    }
    std::this_thread::sleep_for(kReapPause);
  }
}

}  // namespace

void AdoptOrphanedBrowserProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

void EndPromptly(int status) {
  // The window's last requests reach the display before we go.
  if (qGuiApp) QGuiApplication::sync();
  KillOurDescendants();
  ReapTheTree();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace tavrilo
