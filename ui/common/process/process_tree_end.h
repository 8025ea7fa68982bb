#pragma once

#include <sys/types.h>

#include <vector>

namespace tavrilo {

// What the system says of a process now (/proc/PID/stat); times in clock
// ticks, the start counted from the system's boot.
struct ProcessStat {
  char state = '?';
  pid_t parent = 0;
  unsigned long long userTicks = 0;
  unsigned long long systemTicks = 0;
  unsigned long long startTime = 0;
};
// False when there is no such process (any more).
bool ReadProcessStat(pid_t pid, ProcessStat* process);

// Every process the root started, at any depth, as seen now.
std::vector<pid_t> DescendantsOf(pid_t root);

// Kills the process and every process it started, and waits until none of
// them runs any more or the time is up. For a helper that would not end: its
// browser's processes must not outlive it.
void KillProcessTree(pid_t root, int waitMs);

// The processes a helper started, taken while it still runs, so that the
// game can see each of them gone even after the helper, their parent, has
// gone: each is held by a process descriptor, which no other process can
// take over.
class DescendantsWatch {
 public:
  explicit DescendantsWatch(const std::vector<pid_t>& roots);
  ~DescendantsWatch();
  DescendantsWatch(const DescendantsWatch&) = delete;
  DescendantsWatch& operator=(const DescendantsWatch&) = delete;

  // True once none of them runs; false if some still do after the time.
  bool WaitUntilGone(int waitMs);
  void KillAll();

 private:
  std::vector<int> processFds_;
};

}  // namespace tavrilo
