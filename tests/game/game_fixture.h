#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/cell_codes.h"
#include "game/game.h"

namespace tavrilo::testing {

// A started game whose board and score each test sets to what it needs.
class GameTest : public ::testing::Test {
 protected:
  Game game = StartedGame();

  std::string& Score() { return game.controls.Label[kScoreLabel].caption; }
  LabelControl& Cell(int col, int row) { return game.controls.Label[CellLabelNumber(col, row)]; }
  CellCode& Board(int col, int row) { return game.state.Board[col][row]; }

  void FillRow(int row, CellCode code) {
    for (int col = 0; col < kShownColumns; ++col) Board(col, row) = code;
  }
  void SetBottomRow(const std::array<CellCode, kShownColumns>& codes) {
    for (int col = 0; col < kShownColumns; ++col) Board(col, 0) = codes[col];
  }
  // Fills the whole board, incoming row included, with one harmless code,
  // so that scrolls apply a known cell and never end the game.
  void FillBoardWith(CellCode code) {
    for (int row = 0; row < kBoardRows; ++row) FillRow(row, code);
  }
};

}  // namespace tavrilo::testing
