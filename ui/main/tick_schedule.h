#pragma once

#include <chrono>

namespace tavrilo {

// When the game clock's ticks are due. Each tick is due one interval after
// the one before it was due, however long handling and painting that one
// took, so the pace keeps to its schedule instead of losing the handler's
// time at every tick.
class TickSchedule {
 public:
  using Clock = std::chrono::steady_clock;
  using TimePoint = Clock::time_point;
  using Interval = std::chrono::milliseconds;

  bool running() const { return running_; }
  Interval interval() const { return interval_; }
  // When the tick taken last was due, or the clock was switched on.
  TimePoint lastDue() const { return lastDue_; }
  TimePoint nextDue() const { return lastDue_ + interval_; }

  // The first tick comes one interval from now. A clock that already runs
  // keeps its period: a held arrow key switches it on many times a second
  // and must not hold the tick back.
  void Start(TimePoint now);
  void Stop() { running_ = false; }

  // A new interval counts from when the last tick was due, which is the
  // tick that set it.
  void SetInterval(Interval interval) { interval_ = interval; }

  // The tick that was due has come. When it comes so late that the next one
  // is due already (the machine was suspended, say), the missed ticks are
  // let go and the schedule counts on from now, as a timer does.
  void TickTaken(TimePoint now);

 private:
  bool running_ = false;
  Interval interval_{0};
  TimePoint lastDue_{};
};

}  // namespace tavrilo
