#include "ui/web/prompt_end.h"

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tavrilo {

namespace {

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

}  // namespace

void AdoptOrphanedBrowserProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

// Their ids cannot pass to other processes meanwhile: what they leave
// behind is ours to reap, and we do not reap.
void EndBrowserProcesses() {
  for (const pid_t pid : OurDescendants()) kill(pid, SIGKILL);
}

void ExitPromptly(int status) {
  // The window's last requests reach the display before we go.
  if (qGuiApp) QGuiApplication::sync();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace tavrilo
