#include "ui/web/browser_processes.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ui/web/link/process_tree_end.h"

namespace tavrilo {

namespace {

// Chromium names each of its processes' job in its command line.
constexpr char kProcessTypeArgument[] = "--type=";
constexpr char kRendererArgument[] = "--type=renderer";
// Of /proc/PID/stat, counting from 1.
constexpr int kUserTimeField = 14;
constexpr int kStartTimeField = 22;

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Chromium sets its processes' titles: the arguments can come apart by
// spaces instead of by null characters.
bool HasArgument(std::string commandLine, const std::string& argument) {
  std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
  std::istringstream arguments(commandLine);
  for (std::string each; arguments >> each;)
    if (each.rfind(argument, 0) == 0) return true;
  return false;
}

// Processor time and start time from stat, resident size from statm.
bool ReadUse(BrowserProcess* process) {
  const std::string stat = ProcFile(process->pid, "stat");
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return false;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string skipped;
  for (int field = 3; field < kUserTimeField && fields >> skipped; ++field) {
  }
  unsigned long long userTicks = 0, systemTicks = 0;
  fields >> userTicks >> systemTicks;
  for (int field = kUserTimeField + 2; field < kStartTimeField && fields >> skipped; ++field) {
  }
  fields >> process->startTime;
  if (!fields) return false;
  static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  process->cpuTime = std::chrono::milliseconds((userTicks + systemTicks) * 1000 / ticksPerSecond);

  std::istringstream statm(ProcFile(process->pid, "statm"));
  long long sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return false;
  static const long pageBytes = sysconf(_SC_PAGESIZE);
  process->residentBytes = residentPages * pageBytes;
  return true;
}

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

// The kernel's lists of children spare a look at every process there is.
std::vector<pid_t> DescendantsByChildLists(pid_t root) {
  std::vector<pid_t> tree{root};
  for (std::size_t next = 0; next < tree.size(); ++next) {
    const auto children = ChildrenOf(tree[next]);
    if (!children) {
      if (next == 0) return DescendantsOf(root);
      continue;
    }
    tree.insert(tree.end(), children->begin(), children->end());
  }
  tree.erase(tree.begin());
  return tree;
}

}  // namespace

std::vector<BrowserProcess> BrowserProcessesOf(pid_t helper) {
  std::vector<BrowserProcess> processes;
  for (const pid_t pid : DescendantsByChildLists(helper)) {
    const std::string commandLine = ProcFile(pid, "cmdline");
    if (!HasArgument(commandLine, kProcessTypeArgument)) continue;
    BrowserProcess process;
    process.pid = pid;
    process.renderer = HasArgument(commandLine, kRendererArgument);
    if (ReadUse(&process)) processes.push_back(process);
  }
  return processes;
}

void EndRenderProcess(qint64 pid) {
  if (pid > 0) kill(pid_t(pid), SIGKILL);
}

}  // namespace tavrilo
