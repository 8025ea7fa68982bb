#pragma once

// What the system says of a process now, as /proc shows it. A process that is
// gone (or never was) reads as nothing: no stat, no memory, no children.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// Of /proc/PID/stat; times in clock ticks, the start counted from the
// system's boot.
struct ProcessStat {
  char state = '?';
  pid_t parent = 0;
  pid_t group = 0;
  unsigned long long userTicks = 0;
  unsigned long long systemTicks = 0;
  // Tells a process from a later one that was given its id.
  unsigned long long startTime = 0;

  // A zombie runs no more; whoever adopted it reaps it.
  bool Runs() const { return state != 'Z' && state != 'X'; }
};
std::optional<ProcessStat> ReadProcessStat(pid_t pid);
// Whether the process exists and is no zombie.
bool ProcessRuns(pid_t pid);

// The whole text of /proc/PID/NAME ("cmdline", "maps"); empty when there is
// none.
std::string ReadProcessFile(pid_t pid, std::string_view name);

// Resident size, from statm.
std::optional<std::int64_t> ResidentBytes(pid_t pid);
// A size line, "Name:   N kB", of a file of /proc/PID that holds such lines
// ("status" with "VmRSS" or "VmData", "smaps_rollup" with "Pss"), in bytes.
std::optional<std::int64_t> SizeFieldBytes(pid_t pid, std::string_view file, std::string_view field);

// Every process there is now.
std::vector<pid_t> AllProcesses();
// The process's threads, by their ids; the first is the process itself.
std::vector<pid_t> ThreadsOf(pid_t pid);

// What the process's threads have had of the processors, summed over them
// from each thread's schedstat: the time they ran, and the time they stood
// ready to run while others had the processor.
struct SchedulingTimes {
  std::chrono::nanoseconds running{0};
  std::chrono::nanoseconds waiting{0};
};
SchedulingTimes SchedulingTimesOf(pid_t pid);
// The processes that pid started and that still run, as the kernel lists
// them where it keeps such lists, else by a look at every process.
std::vector<pid_t> ChildrenOf(pid_t pid);
// Every process the root started, at any depth, that still runs; parents
// before their children.
std::vector<pid_t> DescendantsOf(pid_t root);

}  // namespace tavrilo
