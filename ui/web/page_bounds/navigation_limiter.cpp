#include "navigation_limiter.h"

namespace tavrilo {

NavigationLimiter::NavigationLimiter(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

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
