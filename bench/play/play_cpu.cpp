// The real game played at its fastest pace, 50 ms a tick, in a real window
// on an X display: the CPU time the whole process uses over a stretch of
// play, as a percent of one core. Prints one JSON line.
//
//   bench_play_cpu [SECONDS]     (the display: TAVRILO_BENCH_DISPLAY, else DISPLAY)

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/games/bench_games.h"
#include "tests/support/main_window_probe.h"
#include "ui/main/game_application.h"
#include "ui/main/main_window.h"

namespace tavrilo::bench {
namespace {

constexpr int kDefaultSeconds = 20;
constexpr int kWarmUpMs = 1000;
constexpr int kFastestPaceMs = 50;
constexpr int kLastTickBeforeScroll = 7;
// Above 2500 points every scroll swings the pace instead of resetting it.
constexpr std::int64_t kSwingingScore = 3000;

struct Usage {
  double cpuMs;
  long voluntarySwitches;
};

Usage ProcessUsage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nvcsw};
}

Game FastestGame() {
  Game game = PlayingGame();
  game.score = kSwingingScore;
  game.paceMs = kFastestPaceMs;
  return game;
}

// The game's own swing would slow the pace again after one scroll. Just
// before each scrolling tick the pace is set one step above the fastest,
// speeding up, so that the scroll swings it down to the fastest again and
// the clock never changes its period. The next scroll is kept harmless.
void HoldFastestPace(MainWindow& window) {
  auto& game = const_cast<Game&>(testing::MainWindowProbe(window).CurrentGame());
  KeepNextScrollHarmless(game);
  if (game.ticks != kLastTickBeforeScroll) return;
  game.paceMs = kFastestPaceMs + kFastestPaceMs;
  game.swing = PaceSwing::Faster;
}

void UseDisplayGiven() {
  if (const char* display = std::getenv("TAVRILO_BENCH_DISPLAY")) qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace
}  // namespace tavrilo::bench

int main(int argc, char** argv) {
  using namespace tavrilo;
  using namespace tavrilo::bench;
  const int seconds = argc > 1 ? std::atoi(argv[1]) : kDefaultSeconds;
  UseDisplayGiven();
  const auto application = MakeGameApplication(argc, argv, {});

  MainWindow window(FastestGame());
  int ticks = 0;
  // Connected after the window's own handler, so it sees each tick's outcome.
  QObject::connect(&testing::MainWindowProbe(window).Clock(), &GameClock::ticked, &window, [&] {
    ++ticks;
    HoldFastestPace(window);
  });
  window.show();

  Usage start{};
  int ticksAtStart = 0;
  QElapsedTimer wall;
  QTimer::singleShot(kWarmUpMs, Qt::PreciseTimer, [&] {
    start = ProcessUsage();
    ticksAtStart = ticks;
    wall.start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [&] {
      const Usage end = ProcessUsage();
      const double wallMs = static_cast<double>(wall.elapsed());
      const double cpuMs = end.cpuMs - start.cpuMs;
      std::printf(
          "{\"seconds\":%.2f,\"cpu_ms\":%.1f,\"cpu_percent\":%.3f,\"ticks\":%d,\"interval_ms\":%d,"
          "\"voluntary_switches\":%ld,\"ended\":%s}\n",
          wallMs / 1e3, cpuMs, 100 * cpuMs / wallMs, ticks - ticksAtStart,
          testing::MainWindowProbe(window).CurrentGame().paceMs,
          end.voluntarySwitches - start.voluntarySwitches,
          testing::MainWindowProbe(window).CurrentGame().ended ? "true" : "false");
      QCoreApplication::quit();
    });
  });
  return QApplication::exec();
}
