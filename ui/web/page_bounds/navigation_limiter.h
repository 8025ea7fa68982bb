#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "navigation_budget.h"

namespace tavrilo {

// Counts the page's main-frame navigations, reloads among them. One too
// many is refused, and so is every one after it until the user asks for a
// page again; the page is to be stopped then.
class NavigationLimiter : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  explicit NavigationLimiter(QObject* parent = nullptr);

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
  // The user asked for a page: it loads, with the whole budget.
  void Restart();

 signals:
  void overrun();

 private:
  NavigationBudget budget_;
  bool refusing_ = false;
};

}  // namespace tavrilo
