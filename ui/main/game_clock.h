#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "tick_schedule.h"

namespace tavrilo {

namespace testing {
class GameClockProbe;
}

// The game clock, running at the game's pace while the game says it runs. Its
// ticks keep to their schedule (TickSchedule) to well under a millisecond: a
// kernel timer set for the moment each tick is due wakes the event loop,
// where a QTimer would round every wait to whole milliseconds. Where the
// kernel gives no timer, or one that cannot be set, Qt's timer keeps the
// schedule to the millisecond and the game plays on.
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

 signals:
  void ticked();

 private:
  friend class testing::GameClockProbe;

  void Arm();
  void GiveUpKernelTimer(int error);
  void ArmQtTimer();
  void TakeKernelTick();
  void TakeTick();

  TickSchedule schedule_;
  int timerFd_ = -1;
  QSocketNotifier* expiry_ = nullptr;
  QTimer* qtTimer_ = nullptr;
};

}  // namespace tavrilo
