#include "board.h"

#include <cmath>

#include "cell_codes.h"
#include "label_number.h"
#include "render.h"

namespace tavrilo {

namespace {
constexpr int kGeneratedCodeCount = 20;
constexpr double kHardModeScore = 4000;
constexpr const char* kHardModeFrameCaption = "OK";
}  // namespace

CellCode GenerateCode(GameRandom& random) {
  const double value = static_cast<double>(random.Next());
  return static_cast<CellCode>(std::floor(value * kGeneratedCodeCount + 1));
}

void FillBoard(Game& game) {
  for (int col = 0; col < kShownColumns; ++col) {
    for (int row = 0; row < kShownRows; ++row) game.state.Board[col][row] = GenerateCode(game.random);
  }
}

void ShiftRowsDown(Game& game) {
  auto& board = game.state.Board;
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) board[col][row] = board[col][row + 1];
  }
  RenderBoard(game);
}

void GenerateIncomingRow(Game& game) {
  for (int col = 0; col < kShownColumns; ++col) {
    CellCode& cell = game.state.Board[col][kIncomingRow];
    cell = GenerateCode(game.random);
    const double score = ReadLabelNumber(game.controls.Label[kScoreLabel].caption);
    if (score > kHardModeScore) {
      for (const HardModeSwap& swap : kHardModeSwaps) {
        if (cell == swap.from) cell = swap.to;
      }
      game.controls.Frame1.caption = kHardModeFrameCaption;
    }
  }
  RenderBoard(game);
}

}  // namespace tavrilo
