#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/cell_codes.h"
#include "game/game.h"
#include "game/scene.h"

namespace tavrilo::testing {

// A started game whose board and score each test sets to what it needs, and
// what the window would show of it.
class GameTest : public ::testing::Test {
 protected:
  Game game = StartedGame();

  std::string Score() const { return SceneOf(game).score; }
  std::string Title() const { return SceneOf(game).title; }
  std::string FrameCaption() const { return SceneOf(game).frameCaption; }
  std::string BottomLevel() const { return SceneOf(game).levels.back(); }
  int TickSegments() const { return SceneOf(game).tickSegments; }
  CellLook Look(int col, int row) const { return SceneOf(game).cells[row][col]; }
  CellCode& Board(int col, int row) { return game.board[row][col]; }

  void FillRow(int row, CellCode code) { game.board[row].fill(code); }
  void SetBottomRow(const BoardRow& codes) { game.board[0] = codes; }
  // Fills the whole board, incoming row included, with one harmless code,
  // so that scrolls apply a known cell and never end the game.
  void FillBoardWith(CellCode code) {
    for (BoardRow& row : game.board) row.fill(code);
  }
};

// How a code looks in its cell when not highlighted.
inline CellLook DrawnLook(CellCode code) {
  const CellCodeEntry& entry = kCellCodeTable[code];
  return {entry.caption, entry.backColour, entry.foreColour};
}

}  // namespace tavrilo::testing
