#include "ui/web/renderer_watchdog.h"

#include <unistd.h>

#include <vector>

#include "ui/web/browser_bounds.h"
#include "ui/web/browser_processes.h"

namespace tavrilo {

namespace {

using namespace std::chrono_literals;

constexpr auto kLookInterval = 500ms;
constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
// A plain page's renderer holds about 115 MiB.
constexpr RendererLimits kRendererLimits{768 * kMebibyte, 8s, 10s};

}  // namespace

RendererWatchdog::RendererWatchdog(QObject* parent) : QObject(parent), budget_(kRendererLimits) {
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
