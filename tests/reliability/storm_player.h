#pragma once

// Picks what happens next in a storm: mostly a player's clicks and keys and
// the clock's ticks, now and then the desktop's doings.

#include <random>

#include "storm_act.h"
#include "storm_desktop.h"
#include "ui/main/main_window.h"

namespace tavrilo::testing {

class StormPlayer {
 public:
  explicit StormPlayer(unsigned seed) : random_(seed) {}

  StormAct Next(const MainWindow& window, const StormDesktop& desktop);

  // A number in 0..n-1, for the storm's own choices.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  StormAct Click(const MainWindow& window, const StormDesktop& desktop);
  StormAct Key(const StormDesktop& desktop, int perMille);
  QPoint AnyPoint(const MainWindow& window);
  QPoint InsideControl(const QWidget& control, const MainWindow& window);
  QPoint InsideAnyControl(const MainWindow& window);
  QPoint OnFrameSurface(const MainWindow& window, const StormDesktop& desktop);
  bool RealTickIsNear(const MainWindow& window) const;

  std::mt19937 random_;
};

}  // namespace tavrilo::testing
