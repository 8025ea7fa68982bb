#pragma once

// What must hold between any two events of a running game, whatever the
// player did. Returns a description of the first broken rule, or "".

#include <string>

#include "game/cell_codes.h"
#include "game/game.h"

namespace tavrilo::testing {

inline bool IsPlainWholeNumber(const std::string& text) {
  std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
  if (digitsFrom == text.size()) return false;
  if (text.size() > 1 && text[digitsFrom] == '0') return false;  // no leading zeros, no "-0"
  for (std::size_t i = digitsFrom; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

inline std::string BrokenInvariant(const Game& game, bool cellApplied) {
  const GameState& state = game.state;
  const Form1Controls& controls = game.controls;
  if (state.CursorCol < 0 || state.CursorCol > 7) return "cursor off the row: " + std::to_string(state.CursorCol);
  if (cellApplied && state.ScoreGate != kGateClosed) return "gate open after a cell was applied";
  if (state.TickCount < 0 || state.TickCount > 7) return "tick count " + std::to_string(state.TickCount);
  if (controls.Timer1.interval < 50 || controls.Timer1.interval > 550) {
    return "interval " + std::to_string(controls.Timer1.interval);
  }
  if (!IsPlainWholeNumber(controls.Label[kScoreLabel].caption)) return "score " + controls.Label[kScoreLabel].caption;
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n) {
    if (!IsPlainWholeNumber(controls.Label[n].caption)) return "level " + controls.Label[n].caption;
  }
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      const CellCode code = state.Board[col][row];
      if (code < 0 || code > kHighestCellCode) return "code " + std::to_string(code);
      const CellCodeEntry& style = kCellCodeTable[code];
      const LabelControl& label = controls.Label[CellLabelNumber(col, row)];
      const auto where = [&] { return " at column " + std::to_string(col) + " row " + std::to_string(row); };
      if (label.caption != style.caption) return "caption " + label.caption + where();
      if (label.foreColour != style.foreColour) return "fore colour" + where();
      // A bottom cell may carry the highlight; a move gives back the colour
      // it was drawn with, or the highlight a later click left behind.
      const bool mayBeHighlighted = row == 0;
      const auto drawnOrHighlight = [&](Colour colour) {
        return colour == style.backColour || (mayBeHighlighted && colour == kHighlightColour);
      };
      if (!drawnOrHighlight(label.backColour)) return "back colour" + where();
      if (row == 0 && !drawnOrHighlight(state.SavedColours[col])) {
        return "saved colour of column " + std::to_string(col);
      }
    }
  }
  if (state.SavedColours[kBoardColumns - 1] != 0) return "saved colour of the unused column";
  return "";
}

}  // namespace tavrilo::testing
