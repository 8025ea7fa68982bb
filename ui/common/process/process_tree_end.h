#pragma once

#include <sys/types.h>

#include <vector>

namespace tavrilo {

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
