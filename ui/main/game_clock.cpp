/*
 * Turns a schedule of due times into Qt signals through a kernel timer that the event loop
 * watches. Follow changes the schedule and Arm sets the timer for the next due moment; on expiry
 * TakeTick advances the schedule, arms again and emits ticked. A schedule change without Arm would
 * leave the timer set for the old moment.
 */
#include "game_clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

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
  if (timerFd_ < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
  expiry_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
  connect(expiry_, &QSocketNotifier::activated, this, &GameClock::TakeTick);
}

GameClock::~GameClock() {
  // The notifier goes first, since it must not watch a closed descriptor.
  delete expiry_;
  close(timerFd_);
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

int GameClock::remainingTime() const {
  if (!schedule_.running()) return -1;
  const auto left = schedule_.nextDue() - TickSchedule::Clock::now();
  if (left <= nanoseconds::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// A stopped clock is disarmed: an idle game is never woken.
void GameClock::Arm() {
  // A zero it_value disarms the timer; the zero it_interval makes each setting fire once, so every
  // tick has to arm the next.
  itimerspec when{};
  if (schedule_.running()) when.it_value = AsTimespec(schedule_.nextDue());
  timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr);
}

void GameClock::TakeTick() {
  std::uint64_t expirations = 0;
  // Reading clears the expiry, which would otherwise keep waking the notifier. It fails if the
  // timer was set anew after the wake-up, and then no tick is taken.
  if (read(timerFd_, &expirations, sizeof expirations) != sizeof expirations) return;
  if (!schedule_.running()) return;
  schedule_.TickTaken(TickSchedule::Clock::now());
  // Armed before the signal, so a slot that calls Follow has the last word.
  Arm();
  emit ticked();
}

}  // namespace tavrilo
