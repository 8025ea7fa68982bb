#pragma once

#include "game.h"

namespace tavrilo {

// Rows dealt while the score is above this are harsher.
inline constexpr std::int64_t kHardModeScore = 4000;

// A new random cell code, 1..20.
CellCode GenerateCode(GameRandom& random);

// Fills the shown rows, column by column, each from the bottom up.
void FillBoard(Game& game);

// Every shown row takes the row above it; the top row takes the incoming row.
void ShiftRowsDown(Game& game);

// Deals a new incoming row, harsher while the score is above 4000.
void GenerateIncomingRow(Game& game);

}  // namespace tavrilo
