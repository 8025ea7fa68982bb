#pragma once

// What tests see of a game clock beyond its ticks: when the next one is due
// and when the last one was. Header only.

#include <chrono>

#include "ui/main/game_clock.h"
#include "ui/main/tick_schedule.h"

namespace tavrilo::testing {

class GameClockProbe {
 public:
  explicit GameClockProbe(const GameClock& clock) : clock_(clock) {}

  // Milliseconds until the next tick is due, rounded up; -1 when stopped.
  int RemainingTime() const {
    const TickSchedule& schedule = clock_.schedule_;
    if (!schedule.running()) return -1;
    const auto left = schedule.nextDue() - TickSchedule::Clock::now();
    if (left <= TickSchedule::Clock::duration::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
  }

  // When the tick being handled (or the last one) was due.
  TickSchedule::TimePoint LastDue() const { return clock_.schedule_.lastDue(); }

  // Whether the kernel's timer wakes the clock, not Qt's.
  bool KeepsKernelTime() const { return clock_.timerFd_ >= 0; }

 private:
  const GameClock& clock_;
};

}  // namespace tavrilo::testing
