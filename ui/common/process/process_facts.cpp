#include "process_facts.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

namespace tavrilo {

namespace {

constexpr std::int64_t kKibibyte = 1024;
// Of /proc/PID/stat, counting from 1.
constexpr int kStateField = 3;
constexpr int kParentField = 4;
constexpr int kGroupField = 5;
constexpr int kUserTimeField = 14;
constexpr int kSystemTimeField = 15;
constexpr int kStartTimeField = 22;

std::string ProcessPath(pid_t pid, std::string_view name) {
  return "/proc/" + std::to_string(pid) + "/" + std::string(name);
}

// Nothing when the file cannot be opened. A process that ends while its file
// is read makes the read fail (ESRCH): its file then reads as empty, as a
// gone process's does, and no error reaches the caller.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(file, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, std::size_t(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      text.clear();
      break;
    }
  }
  close(file);
  return text;
}

// The numbered entries of a /proc folder.
std::vector<pid_t> NumberedEntries(const std::string& folderPath) {
  std::vector<pid_t> numbers;
  DIR* folder = opendir(folderPath.c_str());
  if (!folder) return numbers;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (end != entry->d_name && *end == '\0' && number > 0) numbers.push_back(pid_t(number));
  }
  closedir(folder);
  return numbers;
}

// What each thread of the process started, zombies too, as the kernel lists
// it; nothing when the kernel keeps no such lists (or the process is gone).
std::optional<std::vector<pid_t>> ListedChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  bool listed = false;
  for (const pid_t thread : ThreadsOf(pid)) {
    const auto list = ReadWholeFile(ProcessPath(pid, "task/" + std::to_string(thread) + "/children"));
    if (!list) continue;
    listed = true;
    std::istringstream numbers(*list);
    for (pid_t child = 0; numbers >> child;) children.push_back(child);
  }
  if (!listed) return std::nullopt;
  return children;
}

std::vector<pid_t> Running(std::vector<pid_t> pids) {
  std::erase_if(pids, [](pid_t pid) { return !ProcessRuns(pid); });
  return pids;
}

// Without the kernel's lists: one look at every process there is.
std::vector<pid_t> DescendantsBySearch(pid_t root) {
  std::multimap<pid_t, pid_t> childrenByParent;
  for (const pid_t pid : AllProcesses())
    if (const auto stat = ReadProcessStat(pid); stat && stat->Runs())
      childrenByParent.emplace(stat->parent, pid);
  std::vector<pid_t> tree{root};
  for (std::size_t next = 0; next < tree.size(); ++next) {
    const auto [first, last] = childrenByParent.equal_range(tree[next]);
    for (auto it = first; it != last; ++it) tree.push_back(it->second);
  }
  tree.erase(tree.begin());
  return tree;
}

}  // namespace

std::optional<ProcessStat> ReadProcessStat(pid_t pid) {
  const std::string text = ReadProcessFile(pid, "stat");
  // The name in brackets may hold spaces and brackets; the fields after it
  // do not.
  const std::size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(nameEnd + 1));
  std::vector<std::string> values;  // from the state field on
  for (std::string value; int(values.size()) <= kStartTimeField - kStateField && fields >> value;)
    values.push_back(value);
  if (int(values.size()) <= kStartTimeField - kStateField) return std::nullopt;
  const auto field = [&values](int number) { return values[std::size_t(number - kStateField)]; };
  ProcessStat process;
  process.state = field(kStateField)[0];
  process.parent = pid_t(std::strtol(field(kParentField).c_str(), nullptr, 10));
  process.group = pid_t(std::strtol(field(kGroupField).c_str(), nullptr, 10));
  process.userTicks = std::strtoull(field(kUserTimeField).c_str(), nullptr, 10);
  process.systemTicks = std::strtoull(field(kSystemTimeField).c_str(), nullptr, 10);
  process.startTime = std::strtoull(field(kStartTimeField).c_str(), nullptr, 10);
  return process;
}

bool ProcessRuns(pid_t pid) {
  const auto stat = ReadProcessStat(pid);
  return stat && stat->Runs();
}

std::string ReadProcessFile(pid_t pid, std::string_view name) {
  return ReadWholeFile(ProcessPath(pid, name)).value_or(std::string());
}

std::optional<std::int64_t> ResidentBytes(pid_t pid) {
  std::istringstream statm(ReadProcessFile(pid, "statm"));
  long long sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return std::nullopt;
  static const long pageBytes = sysconf(_SC_PAGESIZE);
  return std::int64_t(residentPages) * pageBytes;
}

std::optional<std::int64_t> SizeFieldBytes(pid_t pid, std::string_view file, std::string_view field) {
  std::istringstream lines(ReadProcessFile(pid, file));
  const std::string name = std::string(field) + ":";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name, 0) != 0) continue;
    std::istringstream value(line.substr(name.size()));
    std::int64_t kibibytes = 0;
    if (!(value >> kibibytes)) return std::nullopt;
    return kibibytes * kKibibyte;
  }
  return std::nullopt;
}

std::vector<pid_t> AllProcesses() { return NumberedEntries("/proc"); }

std::vector<pid_t> ThreadsOf(pid_t pid) {
  std::vector<pid_t> threads = NumberedEntries(ProcessPath(pid, "task"));
  // The process's own id names its first thread.
  if (const auto own = std::find(threads.begin(), threads.end(), pid); own != threads.end())
    std::iter_swap(threads.begin(), own);
  return threads;
}

SchedulingTimes SchedulingTimesOf(pid_t pid) {
  SchedulingTimes times;
  for (const pid_t thread : ThreadsOf(pid)) {
    std::istringstream schedstat(ReadProcessFile(pid, "task/" + std::to_string(thread) + "/schedstat"));
    long long running = 0, waiting = 0;
    if (!(schedstat >> running >> waiting)) continue;
    times.running += std::chrono::nanoseconds(running);
    times.waiting += std::chrono::nanoseconds(waiting);
  }
  return times;
}

std::vector<pid_t> ChildrenOf(pid_t pid) {
  if (auto listed = ListedChildrenOf(pid)) return Running(std::move(*listed));
  std::vector<pid_t> children;
  for (const pid_t candidate : AllProcesses())
    if (const auto stat = ReadProcessStat(candidate); stat && stat->parent == pid && stat->Runs())
      children.push_back(candidate);
  return children;
}

std::vector<pid_t> DescendantsOf(pid_t root) {
  std::optional<std::vector<pid_t>> tree = ListedChildrenOf(root);
  if (!tree) return DescendantsBySearch(root);
  for (std::size_t next = 0; next < tree->size(); ++next)
    if (const auto children = ListedChildrenOf((*tree)[next]))
      tree->insert(tree->end(), children->begin(), children->end());
  return Running(std::move(*tree));
}

}  // namespace tavrilo
