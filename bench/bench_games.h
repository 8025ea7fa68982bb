#pragma once

// Games set up for benchmarks: every repetition of an event does the same
// kind of work, and none of them ever meets an "End" that would stop the game.

#include "game/cell_codes.h"
#include "game/clock.h"
#include "game/game.h"

namespace tavrilo::bench {

inline constexpr int kCursorColumn = 3;

// The first bottom cell has been selected and the clock runs. The board
// starts all "+1"; scrolls bring in random rows.
inline Game PlayingGame() {
  Game game = StartedGame();
  for (auto& column : game.state.Board) column.fill(kPlusOneCode);
  (void)BottomCellClick(game, kCursorColumn);
  return game;
}

// The next scroll brings a "+1" under the cursor; what it brings elsewhere
// stays random.
inline void KeepNextScrollHarmless(Game& game) {
  constexpr int kRowAboveTheBottom = 1;
  for (auto& column : game.state.Board) column[kRowAboveTheBottom] = kPlusOneCode;
}

// Every shown and incoming cell is "+1", so a scroll leaves every cell label
// as it was.
inline void MakeBoardUniform(Game& game) {
  for (auto& column : game.state.Board) column.fill(kPlusOneCode);
}

// A move lands on a "+1" wherever it goes.
inline void KeepBottomRowHarmless(Game& game) {
  for (auto& column : game.state.Board) column[0] = kPlusOneCode;
}

// The next selection is a first one again: it saves the bottom row's colours,
// highlights its cell and applies it. The cell highlighted last gets its own
// colour back, so each selection repaints the same few labels.
inline void UndoSelection(Game& game, int highlightedColumn) {
  game.state.HighlightPlaced = kHighlightNotPlaced;
  game.state.ScoreGate = kGateOpen;
  LabelControl& cell = game.controls.Label[CellLabelNumber(highlightedColumn, 0)];
  cell.backColour = game.state.SavedColours[highlightedColumn];
}

}  // namespace tavrilo::bench
