#include "game_clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tavrilo {

namespace {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;

// steady_clock is CLOCK_MONOTONIC, the clock the kernel timer is set on.
timespec AsTimespec(TickSchedule::TimePoint due) {
  const auto sinceBoot = duration_cast<nanoseconds>(due.time_since_epoch()).count();
  constexpr long long kNanosecondsPerSecond = 1'000'000'000;
  // 2,500,000,000 ns becomes 2 s and 500,000,000 ns.
  return {static_cast<time_t>(sinceBoot / kNanosecondsPerSecond),
          static_cast<long>(sinceBoot % kNanosecondsPerSecond)};
}

}  // namespace

GameClock::GameClock(QObject* parent) : QObject(parent) {
  timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (timerFd_ < 0) {
    GiveUpKernelTimer(errno);
    return;
  }
  expiry_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
  connect(expiry_, &QSocketNotifier::activated, this, &GameClock::TakeKernelTick);
}

GameClock::~GameClock() {
  delete expiry_;
  if (timerFd_ >= 0) close(timerFd_);
}

void GameClock::Follow(int paceMs, bool running) {
  const TickSchedule::Interval interval(paceMs);
  const bool intervalChanged = interval != schedule_.interval();
  const bool switched = running != schedule_.running();
  if (!intervalChanged && !switched) return;
  schedule_.SetInterval(interval);
  if (running) schedule_.Start(TickSchedule::Clock::now());
  if (!running) schedule_.Stop();
  Arm();
}

// A stopped clock is disarmed: an idle game is never woken.
void GameClock::Arm() {
  if (timerFd_ >= 0) {
    itimerspec when{};
    if (schedule_.running()) when.it_value = AsTimespec(schedule_.nextDue());
    if (timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) return;
    GiveUpKernelTimer(errno);
  }
  ArmQtTimer();
}

void GameClock::GiveUpKernelTimer(int error) {
  qWarning("tavrilo: the game clock keeps time with Qt's timer, the kernel's failed: %s",
           std::strerror(error));
  delete expiry_;
  expiry_ = nullptr;
  if (timerFd_ >= 0) close(timerFd_);
  timerFd_ = -1;
}

// Made when first armed. Its wait is rounded up to the millisecond, so that
// no tick comes before it is due.
void GameClock::ArmQtTimer() {
  if (!qtTimer_) {
    qtTimer_ = new QTimer(this);
    qtTimer_->setSingleShot(true);
    // A coarse timer may fire before the tick is due.
    qtTimer_->setTimerType(Qt::PreciseTimer);
    connect(qtTimer_, &QTimer::timeout, this, &GameClock::TakeTick);
  }
  qtTimer_->stop();
  if (!schedule_.running()) return;
  const auto left = schedule_.nextDue() - TickSchedule::Clock::now();
  const auto wait =
      std::max(std::chrono::ceil<std::chrono::milliseconds>(left), std::chrono::milliseconds(0));
  qtTimer_->start(wait);
}

void GameClock::TakeKernelTick() {
  std::uint64_t expirations = 0;
  if (read(timerFd_, &expirations, sizeof expirations) != sizeof expirations) return;
  TakeTick();
}

void GameClock::TakeTick() {
  if (!schedule_.running()) return;
  const TickSchedule::TimePoint now = TickSchedule::Clock::now();
  // Qt's timer may wake the loop a little before the tick is due.
  if (now < schedule_.nextDue()) {
    Arm();
    return;
  }
  schedule_.TickTaken(now);
  Arm();
  emit ticked();
}

}  // namespace tavrilo
