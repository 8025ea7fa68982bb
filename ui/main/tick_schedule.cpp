#include "tick_schedule.h"

namespace tavrilo {

void TickSchedule::Start(TimePoint now) {
  if (running_) return;
  running_ = true;
  lastDue_ = now;
}

void TickSchedule::TickTaken(TimePoint now) {
  lastDue_ = nextDue();
  if (nextDue() <= now) lastDue_ = now;
}

}  // namespace tavrilo
