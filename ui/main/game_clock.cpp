#include "game_clock.h"

namespace tavrilo {

GameClock::GameClock(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setObjectName(QStringLiteral("game clock"));
  // The pace goes down to 50 ms a tick; a coarse timer would blur it.
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &GameClock::ticked);
}

void GameClock::Follow(int paceMs, bool running) {
  // QTimer restarts a running timer whose interval changes.
  if (paceMs != timer_->interval()) timer_->setInterval(paceMs);
  if (running && !timer_->isActive()) timer_->start();
  if (!running && timer_->isActive()) timer_->stop();
}

}  // namespace tavrilo
