#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "page_reach.h"

namespace tavrilo {

class NavigationLimiter;

// Every request of the page's: what the page may not reach is refused, and
// its navigations go on to the limiter.
class PageRequests : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  PageRequests(PageReach reach, NavigationLimiter* navigations, QObject* parent = nullptr);

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  bool MayGo(const QWebEngineUrlRequestInfo& info) const;

  PageReach reach_;
  NavigationLimiter* navigations_;
};

}  // namespace tavrilo
