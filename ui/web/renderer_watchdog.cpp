#include "ui/web/renderer_watchdog.h"

#include <unistd.h>

#include <vector>

#include "ui/web/browser_bounds.h"
#include "ui/web/browser_processes.h"

namespace tavrilo {

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(500);

}  // namespace

RendererWatchdog::RendererWatchdog(RendererLimits limits, QObject* parent)
    : QObject(parent), budget_(limits) {
  looks_.setInterval(kLookInterval);
  connect(&looks_, &QTimer::timeout, this, &RendererWatchdog::Look);
  looks_.start();
  Look();
}

void RendererWatchdog::Look() {
  std::vector<RendererUse> renderers;
  std::set<std::pair<pid_t, std::uint64_t>> seen;
  for (const BrowserProcess& process : BrowserProcessesOf(getpid())) {
    const std::pair<pid_t, std::uint64_t> identity{process.pid, process.startTime};
    if (!bounded_.count(identity)) BoundDataOf(process.pid);
    seen.insert(identity);
    if (process.renderer)
      renderers.push_back({process.pid, process.startTime, process.residentBytes, process.cpuTime});
  }
  bounded_ = std::move(seen);
  for (const pid_t pid : budget_.OverBudget(RendererBudget::Clock::now(), renderers)) EndRenderProcess(pid);
}

}  // namespace tavrilo
