// The game's own work per event, without any window: each must stay far
// inside a display frame.

#include <benchmark/benchmark.h>

#include "bench/games/bench_games.h"
#include "game/clock.h"
#include "game/cursor.h"
#include "game/game.h"

namespace tavrilo::bench {
namespace {

void BM_Scroll(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepNextScrollHarmless(game);
    benchmark::DoNotOptimize(ClickBoardFrame(game));
  }
}
BENCHMARK(BM_Scroll);

void BM_ScrollNothingChanged(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    MakeBoardUniform(game);
    benchmark::DoNotOptimize(ClickBoardFrame(game));
  }
}
BENCHMARK(BM_ScrollNothingChanged);

// The key is down, as the window's key-state feeder leaves it.
void BM_Move(benchmark::State& state) {
  Game game = PlayingGame();
  PressKey(game, kVirtualKeyRight);
  for (auto _ : state) {
    KeepBottomRowHarmless(game);
    benchmark::DoNotOptimize(KeyDown(game));
  }
}
BENCHMARK(BM_Move);

// In play a click only chooses the column the next scroll applies.
void BM_BottomCellClick(benchmark::State& state) {
  Game game = PlayingGame();
  int column = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ClickBottomCell(game, column));
    column = (column + 1) % kColumns;
  }
}
BENCHMARK(BM_BottomCellClick);

void BM_FirstBottomCellClick(benchmark::State& state) {
  Game game = PlayingGame();
  int column = kCursorColumn;
  for (auto _ : state) {
    KeepBottomRowHarmless(game);
    UndoSelection(game, column);
    column = (column + 1) % kColumns;
    benchmark::DoNotOptimize(ClickBottomCell(game, column));
  }
}
BENCHMARK(BM_FirstBottomCellClick);

// Seven of eight ticks only count down; the eighth scrolls.
void BM_ClockTick(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepNextScrollHarmless(game);
    benchmark::DoNotOptimize(Tick(game));
  }
}
BENCHMARK(BM_ClockTick);

void BM_ClockTickThatScrolls(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepNextScrollHarmless(game);
    game.ticks = 7;
    benchmark::DoNotOptimize(Tick(game));
  }
}
BENCHMARK(BM_ClockTickThatScrolls);

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StartedGame());
}
BENCHMARK(BM_StartUp);

}  // namespace
}  // namespace tavrilo::bench

BENCHMARK_MAIN();
