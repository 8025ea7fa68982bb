#include "game_clock.h"

namespace tavrilo {

GameClock::GameClock(QObject* parent) : QObject(parent) {
  // The pace goes down to 50 ms a tick; a coarse timer would blur it.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameClock::ticked);
}

void GameClock::UpdateFrom(const TimerControl& timer) {
  // QTimer restarts a running timer whose interval changes.
  if (timer.interval != timer_.interval()) timer_.setInterval(timer.interval);
  if (timer.enabled && !timer_.isActive()) timer_.start();
  if (!timer.enabled && timer_.isActive()) timer_.stop();
}

}  // namespace tavrilo
