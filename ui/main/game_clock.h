#pragma once

#include <QObject>
#include <QSocketNotifier>

#include "game/controls.h"
#include "tick_schedule.h"

namespace tavrilo {

// Timer1: the game's clock, following the game's model of it. Its ticks keep
// to their schedule (TickSchedule) to well under a millisecond: a kernel
// timer set for the moment each tick is due wakes the event loop, where a
// QTimer would round every wait to whole milliseconds.
class GameClock final : public QObject {
  Q_OBJECT

 public:
  explicit GameClock(QObject* parent = nullptr);
  ~GameClock() override;

  // Takes the game's interval and enabled flag. Switching on a clock that
  // runs leaves its period alone; a new interval counts from when the tick
  // that set it was due.
  void UpdateFrom(const TimerControl& timer);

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
