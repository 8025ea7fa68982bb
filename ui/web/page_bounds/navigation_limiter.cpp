#include "navigation_limiter.h"

#include <chrono>

namespace tavrilo {

namespace {

using namespace std::chrono_literals;

constexpr int kNavigations = 10;
constexpr auto kSpan = 10s;

}  // namespace

NavigationLimiter::NavigationLimiter(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), budget_(kNavigations, kSpan) {}

void NavigationLimiter::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
  if (!refusing_ && budget_.Admit(NavigationBudget::Clock::now())) return;
  info.block(true);
  if (refusing_) return;
  refusing_ = true;
  // Not from inside the browser's call.
  QMetaObject::invokeMethod(this, &NavigationLimiter::overrun, Qt::QueuedConnection);
}

void NavigationLimiter::Restart() {
  refusing_ = false;
  budget_.Restart();
}

}  // namespace tavrilo
