#pragma once

// How often a page may load a new page into the web window: at most so many
// main-frame navigations within any span of time. A page that reloads itself
// without end would otherwise hammer its server and the browser.

#include <chrono>
#include <deque>

namespace tavrilo {

class NavigationBudget {
 public:
  using Clock = std::chrono::steady_clock;

  NavigationBudget(int navigations, std::chrono::milliseconds span)
      : navigations_(navigations), span_(span) {}

  // A navigation starts now; false when it is one too many.
  bool Admit(Clock::time_point now);
  // The user asked for a page: the count starts again.
  void Restart() { admitted_.clear(); }

 private:
  int navigations_;
  std::chrono::milliseconds span_;
  std::deque<Clock::time_point> admitted_;
};

}  // namespace tavrilo
