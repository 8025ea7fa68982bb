#pragma once

// What the web window's pages may take of the machine: the renderers
// together may hold so much memory, and none may keep a processor busy for
// long. Fed with what the renderers take, seen at intervals, it names those
// to end. It only decides: reading the processes and ending them are the
// watchdog's.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace tavrilo {

struct RendererUse {
  pid_t pid = 0;
  // Tells a renderer from a later process that got the same id.
  std::uint64_t startTime = 0;
  std::int64_t residentBytes = 0;
  std::chrono::milliseconds cpuTime{0};
};

struct RendererLimits {
  // Of all renderers together.
  std::int64_t residentBytes;
  // At most this much processor time within any span of busyWindow.
  std::chrono::milliseconds busyTime;
  std::chrono::milliseconds busyWindow;
};

class RendererBudget {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RendererBudget(RendererLimits limits) : limits_(limits) {}

  // The renderers as they are now; those named are over budget. Memory over
  // budget ends the largest first, until the rest fit.
  std::vector<pid_t> OverBudget(Clock::time_point now, const std::vector<RendererUse>& renderers);

 private:
  struct CpuSample {
    Clock::time_point at;
    std::chrono::milliseconds cpuTime;
  };
  struct History {
    std::uint64_t startTime = 0;
    std::deque<CpuSample> samples;
  };

  bool BusyTooLong(History& history, Clock::time_point now, std::chrono::milliseconds cpuTime) const;
  void ForgetGone(const std::vector<RendererUse>& renderers);

  RendererLimits limits_;
  std::map<pid_t, History> histories_;
};

}  // namespace tavrilo
