#pragma once

// Keeps the browser's processes within their bounds while the helper runs:
// it looks at them at short intervals, bounds the data of any that came
// without the bound, and ends a renderer over its budget (renderer_budget.h).
// The page it drew then shows that it was stopped.

#include <QObject>
#include <QTimer>
#include <set>
#include <utility>

#include "ui/web/renderer_budget.h"

namespace tavrilo {

class RendererWatchdog : public QObject {
  Q_OBJECT

 public:
  explicit RendererWatchdog(QObject* parent = nullptr);

 private:
  void Look();

  QTimer looks_;
  RendererBudget budget_;
  // By id and start time.
  std::set<std::pair<pid_t, std::uint64_t>> bounded_;
};

}  // namespace tavrilo
