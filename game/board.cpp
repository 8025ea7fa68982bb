#include "board.h"

#include <cmath>

#include "cell_codes.h"
#include "display_steps.h"

namespace tavrilo {

CellCode GenerateCode(GameRandom& random) {
  const double value = static_cast<double>(random.Next());
  return static_cast<CellCode>(std::floor(value * kHighestCellCode + 1));
}

void FillBoard(Game& game) {
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kShownRows; ++row) game.board[row][col] = GenerateCode(game.random);
  }
}

void ShiftRowsDown(Game& game) {
  // Going upwards copies each row before it is overwritten.
  for (int row = 0; row < kShownRows; ++row) game.board[row] = game.board[row + 1];
  RenderBoard(game);
}

void GenerateIncomingRow(Game& game) {
  const bool hardMode = game.score > kHardModeScore;
  for (CellCode& cell : game.board[kIncomingRow]) {
    cell = GenerateCode(game.random);
    if (!hardMode) continue;
    for (const HardModeSwap& swap : kHardModeSwaps) {
      if (cell == swap.from) cell = swap.to;
    }
  }
  if (hardMode) game.hardModeReached = true;
  RenderBoard(game);
}

}  // namespace tavrilo
