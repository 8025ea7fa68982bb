#pragma once

// Keeps the browser's processes within their bounds while the helper runs:
// it looks at them now and then (often while a page works hard or holds
// much), bounds the data of any that came without the bound, and ends a
// renderer over its budget (renderer_budget.h). The page it drew then shows
// that it was stopped.

#include <QObject>
#include <QTimer>
#include <map>
#include <utility>

#include "renderer_budget.h"

namespace tavrilo {

namespace renderer_limits {
using namespace std::chrono_literals;
inline constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
// A plain page's renderer holds about 115 MiB; a page that keeps a core busy
// for about 10 s has gone wrong.
inline constexpr RendererLimits kStandard{768 * kMebibyte, 8s, 10s};
}  // namespace renderer_limits

class RendererWatchdog : public QObject {
  Q_OBJECT

 public:
  explicit RendererWatchdog(RendererLimits limits = renderer_limits::kStandard, QObject* parent = nullptr);

 private:
  void Look();

  // A process by its id and start time.
  using Identity = std::pair<pid_t, std::uint64_t>;

  RendererLimits limits_;
  QTimer looks_;
  RendererBudget budget_;
  // Every browser process at the last look, bounded by then.
  std::map<Identity, std::chrono::milliseconds> cpuTimes_;
  RendererBudget::Clock::time_point lastLook_;
};

}  // namespace tavrilo
