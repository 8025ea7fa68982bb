// The game's own work per event, without any window: each must stay far
// inside a display frame.

#include <benchmark/benchmark.h>

#include "game/clock.h"
#include "game/cursor.h"
#include "game/game.h"

namespace tavrilo {
namespace {

constexpr CellCode kPlusOne = 18;

// A running game whose incoming rows can never bring an "End" under the
// cursor, so every iteration measures the same work.
Game PlayingGame() {
  Game game = StartedGame();
  for (auto& column : game.state.Board) column.fill(kPlusOne);
  (void)BottomCellClick(game, 3);
  return game;
}

void KeepHarmless(Game& game) {
  for (auto& column : game.state.Board) column[1] = kPlusOne;
}

void BM_ScrollStep(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepHarmless(game);
    benchmark::DoNotOptimize(ScrollStep(game));
  }
}
BENCHMARK(BM_ScrollStep);

void BM_MoveCursor(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepHarmless(game);
    for (auto& column : game.state.Board) column[0] = kPlusOne;
    benchmark::DoNotOptimize(MoveCursorRight(game));
  }
}
BENCHMARK(BM_MoveCursor);

void BM_BottomCellClick(benchmark::State& state) {
  Game game = PlayingGame();
  int column = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BottomCellClick(game, column));
    column = (column + 1) % kShownColumns;
  }
}
BENCHMARK(BM_BottomCellClick);

// Seven of eight ticks only count down; the eighth scrolls.
void BM_ClockTick(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepHarmless(game);
    benchmark::DoNotOptimize(Timer1Tick(game));
  }
}
BENCHMARK(BM_ClockTick);

void BM_ClockTickThatScrolls(benchmark::State& state) {
  Game game = PlayingGame();
  for (auto _ : state) {
    KeepHarmless(game);
    game.state.TickCount = 7;
    benchmark::DoNotOptimize(Timer1Tick(game));
  }
}
BENCHMARK(BM_ClockTickThatScrolls);

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StartedGame());
}
BENCHMARK(BM_StartUp);

}  // namespace
}  // namespace tavrilo

BENCHMARK_MAIN();
