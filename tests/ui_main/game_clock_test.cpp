// The game clock's schedule: every tick is due one interval after the tick before it
// was due, however long handling that tick took, and a new interval counts
// from when the tick that set it was due.

#include "ui/main/game_clock.h"

#include <sys/resource.h>

#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <vector>

#include "tests/support/game_clock_probe.h"
#include "ui/main/tick_schedule.h"

namespace tavrilo::testing {

namespace {

using namespace std::chrono_literals;
using TimePoint = TickSchedule::TimePoint;

constexpr TimePoint kStart{1000s};
constexpr int kTicksWatched = 8;
constexpr int kWaitForTicksMs = 10000;

// A tick handler that takes this long, as painting a scroll does.
void Spend(std::chrono::microseconds cost) {
  const auto until = TickSchedule::Clock::now() + cost;
  while (TickSchedule::Clock::now() < until) {
  }
}

}  // namespace

class GameClockTest : public QObject {
  Q_OBJECT

 private slots:
  void dueTimesKeepToTheScheduleHoweverLateEachTickIsTaken() {
    TickSchedule schedule;
    schedule.SetInterval(500ms);
    schedule.Start(kStart);
    const std::chrono::milliseconds lateness[] = {0ms, 3ms, 40ms, 1ms, 499ms, 0ms, 12ms};
    TimePoint due = kStart;
    for (const auto late : lateness) {
      due += 500ms;
      QCOMPARE(schedule.nextDue(), due);
      schedule.TickTaken(due + late);
      QCOMPARE(schedule.lastDue(), due);
    }
  }

  void newIntervalCountsFromWhenTheTickThatSetItWasDue() {
    TickSchedule schedule;
    schedule.SetInterval(500ms);
    schedule.Start(kStart);
    schedule.TickTaken(kStart + 500ms + 7ms);
    schedule.SetInterval(450ms);
    QCOMPARE(schedule.nextDue(), kStart + 950ms);
    schedule.TickTaken(kStart + 950ms + 2ms);
    QCOMPARE(schedule.nextDue(), kStart + 1400ms);
  }

  void switchingOnARunningClockKeepsItsPeriod() {
    TickSchedule schedule;
    schedule.SetInterval(500ms);
    schedule.Start(kStart);
    schedule.Start(kStart + 300ms);
    QCOMPARE(schedule.nextDue(), kStart + 500ms);
  }

  void aStoppedClockStartsAfreshFromNow() {
    TickSchedule schedule;
    schedule.SetInterval(500ms);
    schedule.Start(kStart);
    schedule.Stop();
    QVERIFY(!schedule.running());
    schedule.Start(kStart + 2300ms);
    QCOMPARE(schedule.nextDue(), kStart + 2800ms);
  }

  // After a stall longer than an interval the missed ticks do not all come
  // at once: the schedule counts on from the late tick.
  void ticksMissedInAStallAreLetGo() {
    TickSchedule schedule;
    schedule.SetInterval(100ms);
    schedule.Start(kStart);
    schedule.TickTaken(kStart + 100ms + 250ms);
    QCOMPARE(schedule.nextDue(), kStart + 450ms);
  }

  // The real clock: each tick comes no sooner than due, and the due times
  // step by the interval exactly while the handler's cost varies from tick
  // to tick. A new interval set in a handler steps from that tick.
  void realTicksKeepToTheScheduleWhateverTheHandlerCosts() {
    constexpr int kInterval = 100;
    constexpr int kChangedInterval = 150;
    constexpr int kTickThatChangesIt = 4;
    GameClock clock;
    QVERIFY(GameClockProbe(clock).KeepsKernelTime());
    std::vector<TimePoint> due;
    std::vector<TimePoint> arrived;
    connect(&clock, &GameClock::ticked, this, [&] {
      arrived.push_back(TickSchedule::Clock::now());
      due.push_back(GameClockProbe(clock).LastDue());
      const int tick = static_cast<int>(due.size());
      Spend(std::chrono::microseconds(tick % 3 * 12000));
      if (tick == kTickThatChangesIt) clock.Follow(kChangedInterval, true);
      if (tick == kTicksWatched) clock.Follow(kChangedInterval, false);
    });
    const TimePoint started = TickSchedule::Clock::now();
    clock.Follow(kInterval, true);
    QVERIFY(clock.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!clock.isRunning(), kWaitForTicksMs);
    QCOMPARE(static_cast<int>(due.size()), kTicksWatched);
    QVERIFY(due[0] >= started + std::chrono::milliseconds(kInterval));
    for (int i = 0; i < kTicksWatched; ++i) {
      QVERIFY2(arrived[i] >= due[i], qPrintable(QStringLiteral("tick %1 came early").arg(i + 1)));
      if (i == 0) continue;
      const int step = i < kTickThatChangesIt ? kInterval : kChangedInterval;
      QCOMPARE(due[i] - due[i - 1], std::chrono::nanoseconds(std::chrono::milliseconds(step)));
    }
  }

  // With every descriptor of the process in use the kernel gives no timer:
  // Qt's keeps the schedule, to the millisecond and never early, and the
  // game plays on.
  void aClockWithoutAKernelTimerKeepsTheScheduleWithQtsTimer() {
    rlimit descriptors{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    rlimit exhausted = descriptors;
    exhausted.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    GameClock clock;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &descriptors), 0);
    QVERIFY(!GameClockProbe(clock).KeepsKernelTime());

    constexpr int kInterval = 60;
    std::vector<TimePoint> due;
    std::vector<TimePoint> arrived;
    connect(&clock, &GameClock::ticked, this, [&] {
      arrived.push_back(TickSchedule::Clock::now());
      due.push_back(GameClockProbe(clock).LastDue());
      if (static_cast<int>(due.size()) == kTicksWatched) clock.Follow(kInterval, false);
    });
    clock.Follow(kInterval, true);
    QTRY_VERIFY_WITH_TIMEOUT(!clock.isRunning(), kWaitForTicksMs);
    QCOMPARE(static_cast<int>(due.size()), kTicksWatched);
    for (int i = 0; i < kTicksWatched; ++i) {
      QVERIFY2(arrived[i] >= due[i], qPrintable(QStringLiteral("tick %1 came early").arg(i + 1)));
      if (i == 0) continue;
      QCOMPARE(due[i] - due[i - 1], std::chrono::nanoseconds(std::chrono::milliseconds(kInterval)));
    }
  }

  void aStoppedClockStaysStopped() {
    GameClock clock;
    QSignalSpy ticks(&clock, &GameClock::ticked);
    clock.Follow(50, true);
    clock.Follow(50, false);
    clock.Follow(100, false);
    QVERIFY(!clock.isRunning());
    QCOMPARE(GameClockProbe(clock).RemainingTime(), -1);
    QVERIFY(!ticks.wait(300));
  }
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::GameClockTest)
#include "game_clock_test.moc"
