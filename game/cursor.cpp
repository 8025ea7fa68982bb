#include "cursor.h"

#include <array>

#include "cell_codes.h"
#include "label_number.h"

namespace tavrilo {

namespace {

// Parked in CursorCol once a move's arm has run, so no later test matches.
constexpr std::int16_t kMoveDoneMarker = 10;

using Destinations = std::array<std::int16_t, kShownColumns>;
constexpr Destinations kLeftOf = {7, 0, 1, 2, 3, 4, 5, 6};
constexpr Destinations kRightOf = {1, 2, 3, 4, 5, 6, 7, 0};

LabelControl& BottomLabel(Game& game, int column) {
  return game.controls.Label[kFirstCellLabel + column];
}

// The move's chain of tests: the arm whose column matches runs, and marks
// the move done so no later arm matches too. The gate is shut first, so the
// selection inside the arm applies nothing and the destination counts once,
// at the end, even when the move is the first thing the player does.
Outcome MoveCursor(Game& game, const Destinations& destinationOf) {
  GameState& state = game.state;
  state.ScoreGate = kGateClosed;
  for (int col = 0; col < kShownColumns; ++col) {
    if (state.CursorCol != col) continue;
    const std::int16_t destination = destinationOf[col];
    state.CursorCol = destination;
    state.HighlightPlaced = kHighlightNotPlaced;
    BottomLabel(game, col).backColour = state.SavedColours[col];
    if (SelectBottomCell(game, destination) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
    state.SavedCursorCol = state.CursorCol;
    state.CursorCol = kMoveDoneMarker;
  }
  state.CursorCol = state.SavedCursorCol;
  state.ScoreGate = kGateOpen;
  return ApplyCursorCell(game);
}

}  // namespace

Outcome SelectBottomCell(Game& game, int column) {
  GameState& state = game.state;
  if (state.HighlightPlaced == kHighlightNotPlaced) {
    SaveBottomColours(game);
    BottomLabel(game, column).backColour = kHighlightColour;
    state.HighlightPlaced = kHighlightPlaced;
  }
  state.CursorCol = static_cast<std::int16_t>(column);
  return ApplyCursorCell(game);
}

void SaveBottomColours(Game& game) {
  for (int col = 0; col < kShownColumns; ++col) {
    game.state.SavedColours[col] = BottomLabel(game, col).backColour;
  }
}

Outcome ApplyCursorCell(Game& game) {
  GameState& state = game.state;
  if (state.ScoreGate == kGateOpen) {
    CellCode code = 0;  // stays 0 if the cursor is off the row
    for (int col = 0; col < kShownColumns; ++col) {
      if (state.CursorCol == col) code = state.Board[col][0];
    }
    if (code >= 0 && code <= kHighestCellCode) {
      const ScoreEffect& effect = kCellCodeTable[code].effect;
      std::string& score = game.controls.Label[kScoreLabel].caption;
      switch (effect.kind) {
        case ScoreEffect::Kind::AddDelta:
          AddToLabelNumber(score, effect.delta);
          break;
        case ScoreEffect::Kind::ResetToZero:
          score = WriteLabelNumber(0);
          break;
        case ScoreEffect::Kind::EndProgram:
          game.ended = true;
          return Outcome::ProgramEnded;
      }
    }
    state.ScoreGate = kGateClosed;
  }
  game.controls.Timer1.enabled = true;
  return Outcome::Continue;
}

Outcome MoveCursorLeft(Game& game) { return MoveCursor(game, kLeftOf); }

Outcome MoveCursorRight(Game& game) { return MoveCursor(game, kRightOf); }

}  // namespace tavrilo
