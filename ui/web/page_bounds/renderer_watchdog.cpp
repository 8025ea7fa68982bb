#include "renderer_watchdog.h"

#include <unistd.h>

#include <map>
#include <vector>

#include "browser_bounds.h"
#include "browser_processes.h"

namespace tavrilo {

namespace {

using namespace std::chrono_literals;

// Pages at rest are looked at seldom, so that an idle web window costs next
// to nothing; one that works hard or holds much, often.
constexpr auto kRestingInterval = 2000ms;
constexpr auto kWatchfulInterval = 500ms;
// Busy: a quarter of a core since the last look.
constexpr int kBusyShareDivisor = 4;
constexpr int kLargeShareDivisor = 2;

}  // namespace

RendererWatchdog::RendererWatchdog(RendererLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), budget_(limits) {
  looks_.setSingleShot(true);
  connect(&looks_, &QTimer::timeout, this, &RendererWatchdog::Look);
  Look();
}

void RendererWatchdog::Look() {
  const RendererBudget::Clock::time_point now = RendererBudget::Clock::now();
  const auto sinceLastLook = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastLook_);
  std::vector<RendererUse> renderers;
  std::map<Identity, std::chrono::milliseconds> seen;
  bool busy = false;
  std::int64_t resident = 0;
  for (const BrowserProcess& process : BrowserProcessesOf(getpid())) {
    const Identity identity{process.pid, process.startTime};
    const auto before = cpuTimes_.find(identity);
    if (before == cpuTimes_.end()) BoundDataOf(process.pid);
    seen[identity] = process.cpuTime;
    if (!process.renderer) continue;
    renderers.push_back({process.pid, process.startTime, process.residentBytes, process.cpuTime});
    resident += process.residentBytes;
    if (before != cpuTimes_.end() && (process.cpuTime - before->second) * kBusyShareDivisor > sinceLastLook)
      busy = true;
  }
  cpuTimes_ = std::move(seen);
  lastLook_ = now;
  for (const pid_t pid : budget_.OverBudget(now, renderers)) EndRenderProcess(pid);
  const bool large = resident * kLargeShareDivisor > limits_.residentBytes;
  looks_.start(busy || large ? kWatchfulInterval : kRestingInterval);
}

}  // namespace tavrilo
