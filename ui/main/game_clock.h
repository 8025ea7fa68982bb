#pragma once

#include <QObject>
#include <QSocketNotifier>

#include "tick_schedule.h"

namespace tavrilo {

// The game clock, running at the game's pace while the game says it runs. Its
// ticks keep
// to their schedule (TickSchedule) to well under a millisecond: a kernel
// timer set for the moment each tick is due wakes the event loop, where a
// QTimer would round every wait to whole milliseconds.
class GameClock final : public QObject {
  Q_OBJECT

 public:
  explicit GameClock(QObject* parent = nullptr);
  ~GameClock() override;

  // Switching on a clock that runs leaves its period alone: a held arrow key
  // switches it on many times a second and must not hold the tick back. A
  // new pace counts from when the tick that set it was due.
  void Follow(int paceMs, bool running);

  bool isRunning() const { return schedule_.running(); }
  int interval() const { return static_cast<int>(schedule_.interval().count()); }
  // Milliseconds until the next tick is due, rounded up; -1 when stopped.
  int remainingTime() const;
  // When the tick being handled (or the last one) was due.
  TickSchedule::TimePoint lastDue() const { return schedule_.lastDue(); }

 signals:
  void ticked();

 private:
  void Arm();
  void TakeTick();

  TickSchedule schedule_;
  int timerFd_ = -1;
  QSocketNotifier* expiry_ = nullptr;
};

}  // namespace tavrilo
