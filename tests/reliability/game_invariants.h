#pragma once

// What must hold between any two events of a running game, whatever the
// player did. Returns a description of the first broken rule, or "".

#include <string>

#include "game/cell_codes.h"
#include "game/game.h"
#include "game/scene.h"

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
  if (game.cursorColumn < 0 || game.cursorColumn >= kColumns) {
    return "cursor off the row: " + std::to_string(game.cursorColumn);
  }
  if (cellApplied && game.scoreGateOpen) return "gate open after a cell was applied";
  if (game.ticks < 0 || game.ticks > 7) return "tick count " + std::to_string(game.ticks);
  if (game.paceMs < 50 || game.paceMs > 550) return "pace " + std::to_string(game.paceMs);
  const Scene scene = SceneOf(game);
  if (!IsPlainWholeNumber(scene.score)) return "score " + scene.score;
  for (const std::string& level : scene.levels) {
    if (!IsPlainWholeNumber(level)) return "level " + level;
  }
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const CellCode code = game.board[row][col];
      if (code < 0 || code > kHighestCellCode) return "code " + std::to_string(code);
    }
  }
  return "";
}

}  // namespace tavrilo::testing
