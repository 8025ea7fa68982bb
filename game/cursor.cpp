#include "cursor.h"

#include "cell_codes.h"
#include "invariant.h"

namespace tavrilo {

namespace {

constexpr int kLeft = -1;
constexpr int kRight = +1;

// The cell left gets its saved look back and the cell entered is selected
// afresh, which saves the row and paints the highlight there. The gate is
// shut first, so that selection applies nothing and the cell entered counts
// once, at the end, even when the move is the first thing the player does.
Outcome MoveCursor(Game& game, int step) {
  const int from = CursorColumn(game);
  const int to = (from + step + kColumns) % kColumns;
  game.scoreGateOpen = false;
  game.highlighted[from] = game.savedHighlighted[from];
  game.highlightPlaced = false;
  if (SelectBottomCell(game, to) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  game.scoreGateOpen = true;
  return ApplyCursorCell(game);
}

}  // namespace

Outcome SelectBottomCell(Game& game, int column) {
  TAVRILO_VERIFY(column >= 0 && column < kColumns);
  if (!game.highlightPlaced) {
    SaveBottomColours(game);
    game.highlighted[column] = true;
    game.highlightPlaced = true;
  }
  game.cursorColumn = column;
  return ApplyCursorCell(game);
}

void SaveBottomColours(Game& game) { game.savedHighlighted = game.highlighted; }

Outcome ApplyCursorCell(Game& game) {
  if (game.scoreGateOpen) {
    const ScoreEffect& effect = EntryOf(game.board[0][CursorColumn(game)]).effect;
    switch (effect.kind) {
      case ScoreEffect::Kind::AddDelta:
        game.score += effect.delta;
        break;
      case ScoreEffect::Kind::ResetToZero:
        game.score = 0;
        break;
      case ScoreEffect::Kind::EndProgram:
        game.ended = true;
        return Outcome::ProgramEnded;
    }
    game.scoreGateOpen = false;
  }
  game.clockRunning = true;
  return Outcome::Continue;
}

Outcome MoveCursorLeft(Game& game) { return MoveCursor(game, kLeft); }

Outcome MoveCursorRight(Game& game) { return MoveCursor(game, kRight); }

}  // namespace tavrilo
