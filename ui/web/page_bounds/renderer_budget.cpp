#include "renderer_budget.h"

#include <algorithm>
#include <numeric>

namespace tavrilo {

std::vector<pid_t> RendererBudget::OverBudget(Clock::time_point now,
                                              const std::vector<RendererUse>& renderers) {
  ForgetGone(renderers);
  std::vector<pid_t> over;
  for (const RendererUse& renderer : renderers) {
    History& history = histories_[renderer.pid];
    if (history.startTime != renderer.startTime) history = History{renderer.startTime, {}};
    if (BusyTooLong(history, now, renderer.cpuTime)) over.push_back(renderer.pid);
  }

  std::vector<RendererUse> largestFirst;
  for (const RendererUse& renderer : renderers)
    if (std::find(over.begin(), over.end(), renderer.pid) == over.end()) largestFirst.push_back(renderer);
  std::sort(largestFirst.begin(), largestFirst.end(),
            [](const RendererUse& a, const RendererUse& b) { return a.residentBytes > b.residentBytes; });
  std::int64_t resident = std::accumulate(
      largestFirst.begin(), largestFirst.end(), std::int64_t{0},
      [](std::int64_t sum, const RendererUse& renderer) { return sum + renderer.residentBytes; });
  for (const RendererUse& renderer : largestFirst) {
    if (resident <= limits_.residentBytes) break;
    over.push_back(renderer.pid);
    resident -= renderer.residentBytes;
  }
  for (const pid_t pid : over) histories_.erase(pid);
  return over;
}

// Busy is measured over the last window's samples; a renderer seen for less
// than the window can still take more than the budget in it, with many
// threads.
bool RendererBudget::BusyTooLong(History& history, Clock::time_point now,
                                 std::chrono::milliseconds cpuTime) const {
  history.samples.push_back({now, cpuTime});
  while (history.samples.size() > 1 && now - history.samples[1].at >= limits_.busyWindow)
    history.samples.pop_front();
  return cpuTime - history.samples.front().cpuTime >= limits_.busyTime;
}

void RendererBudget::ForgetGone(const std::vector<RendererUse>& renderers) {
  for (auto it = histories_.begin(); it != histories_.end();) {
    const bool seen = std::any_of(renderers.begin(), renderers.end(),
                                  [&](const RendererUse& renderer) { return renderer.pid == it->first; });
    it = seen ? std::next(it) : histories_.erase(it);
  }
}

}  // namespace tavrilo
