#pragma once

#include <QObject>
#include <QTimer>

#include "game/controls.h"

namespace tavrilo {

// Timer1: a QTimer that follows the game's model of it.
class GameClock final : public QObject {
  Q_OBJECT

 public:
  explicit GameClock(QObject* parent = nullptr);

  // A new interval counts from now, which is the tick that set it. Switching
  // on a clock that already runs leaves its period alone: a held arrow key
  // switches it on many times a second and must not hold the tick back.
  void UpdateFrom(const TimerControl& timer);

  bool isRunning() const { return timer_.isActive(); }
  int interval() const { return timer_.interval(); }
  int remainingTime() const { return timer_.remainingTime(); }

 signals:
  void ticked();

 private:
  QTimer timer_;
};

}  // namespace tavrilo
