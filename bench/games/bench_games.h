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
  for (BoardRow& row : game.board) row.fill(kPlusOneCode);
  (void)ClickBottomCell(game, kCursorColumn);
  return game;
}

// The next scroll brings a "+1" under the cursor; what it brings elsewhere
// stays random.
inline void KeepNextScrollHarmless(Game& game) {
  constexpr int kRowAboveTheBottom = 1;
  game.board[kRowAboveTheBottom].fill(kPlusOneCode);
}

// Every shown and incoming cell is "+1", so a scroll leaves every cell label
// as it was.
inline void MakeBoardUniform(Game& game) {
  for (BoardRow& row : game.board) row.fill(kPlusOneCode);
}

// A move lands on a "+1" wherever it goes.
inline void KeepBottomRowHarmless(Game& game) { game.board[0].fill(kPlusOneCode); }

// The next selection is a first one again: it saves the bottom row's colours,
// highlights its cell and applies it. The cell highlighted last gets its own
// colour back, so each selection repaints the same few labels.
inline void UndoSelection(Game& game, int highlightedColumn) {
  game.highlightPlaced = false;
  game.scoreGateOpen = true;
  game.highlighted[highlightedColumn] = game.savedHighlighted[highlightedColumn];
}

}  // namespace tavrilo::bench
