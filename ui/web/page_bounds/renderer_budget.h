#pragma once

// What the web window's pages may take of the machine: the renderers
// together may hold so much memory, and none may keep a processor busy for
// long. Fed with what the renderers take, seen at intervals, it names those
// to end. It only decides: reading the processes and ending them are the
// watchdog's.
//
// A busy page takes all the processor it can get. On a loaded machine it
// gets only a share, so a renderer is charged with the time its threads ran
// and the time they stood ready to run while others had the processor: what
// it would have taken of an idle machine.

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
  // Of the threads alive now: ready to run, waiting for a processor.
  std::chrono::milliseconds readyTime{0};
};

struct RendererLimits {
  // Of all renderers together.
  std::int64_t residentBytes;
  // At most this much processor time within any span of busyWindow.
  std::chrono::milliseconds busyTime;
  std::chrono::milliseconds busyWindow;
};

namespace renderer_limits {
using namespace std::chrono_literals;
inline constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
// A plain page's renderer holds about 115 MiB; a page that keeps a core busy
// for about 10 s has gone wrong.
inline constexpr RendererLimits kStandard{768 * kMebibyte, 8s, 10s};
}  // namespace renderer_limits

class RendererBudget {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RendererBudget(RendererLimits limits = renderer_limits::kStandard) : limits_(limits) {}

  // The renderers as they are now; those named are over budget. Memory over
  // budget ends the largest first, until the rest fit.
  std::vector<pid_t> OverBudget(Clock::time_point now, const std::vector<RendererUse>& renderers);

 private:
  struct CpuSample {
    Clock::time_point at;
    std::chrono::milliseconds wanted;
  };
  struct History {
    std::uint64_t startTime = 0;
    std::deque<CpuSample> samples;
  };

  bool BusyTooLong(History& history, Clock::time_point now, std::chrono::milliseconds wanted) const;
  void ForgetGone(const std::vector<RendererUse>& renderers);

  RendererLimits limits_;
  std::map<pid_t, History> histories_;
};

}  // namespace tavrilo
