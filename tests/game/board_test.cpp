#include "game/board.h"

#include <gtest/gtest.h>

#include "game/clock.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using BoardTest = GameTest;

TEST_F(BoardTest, ShiftMovesEveryRowDownAndKeepsTheIncomingRow) {
  for (int row = 0; row < kBoardRows; ++row) FillRow(row, static_cast<CellCode>(row + 1));
  ShiftRowsDown(game);
  for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(3, row), row + 2) << row;
  EXPECT_EQ(Board(3, kIncomingRow), 6);
  EXPECT_EQ(Cell(3, 0).caption, kCellCodeTable[kPlusFiveCode].caption);
}

TEST_F(BoardTest, FirstScrollShowsTheNeverFilledRowAsCodeZero) {
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);
  for (int col = 0; col < kShownColumns; ++col) {
    EXPECT_EQ(Board(col, 4), 0);
    EXPECT_EQ(Cell(col, 4), (LabelControl{"+1", cell_colours::kCream, kWindowTextColour, true}));
  }
}

TEST_F(BoardTest, SecondScrollShowsTheRowDealtAtTheFirst) {
  FillBoardWith(kPlusOneCode);
  FillRow(kIncomingRow, 0);
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);
  std::array<CellCode, kShownColumns> dealt{};
  for (int col = 0; col < kShownColumns; ++col) dealt[col] = Board(col, kIncomingRow);
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);
  for (int col = 0; col < kShownColumns; ++col) {
    EXPECT_EQ(Board(col, 4), dealt[col]);
    EXPECT_EQ(Cell(col, 4).caption, kCellCodeTable[dealt[col]].caption);
  }
}

TEST_F(BoardTest, IncomingRowsDrawTheSameSequenceInEveryRun) {
  Game other = StartedGame();
  for (int scroll = 0; scroll < 30; ++scroll) {
    GenerateIncomingRow(game);
    GenerateIncomingRow(other);
    EXPECT_EQ(game.state.Board, other.state.Board);
  }
}

// How often each code comes up in the next rows dealt.
std::array<int, kCellCodeCount> DealRows(Game& game, int rows) {
  std::array<int, kCellCodeCount> dealt{};
  for (int i = 0; i < rows; ++i) {
    GenerateIncomingRow(game);
    for (int col = 0; col < kShownColumns; ++col) ++dealt[game.state.Board[col][kIncomingRow]];
  }
  return dealt;
}

TEST_F(BoardTest, AtExactly4000NothingIsReplaced) {
  Score() = "4000";
  const auto dealt = DealRows(game, 50);
  EXPECT_GT(dealt[kSecondMinusFiveCode], 0);
  EXPECT_GT(dealt[kSecondMinusOneCode], 0);
  EXPECT_EQ(game.controls.Frame1.caption, "Morvantel");
}

TEST_F(BoardTest, Above4000MinusFiveAndMinusOneTurnHarsh) {
  Game plainGame = game;  // the same generator state, at 1000 points
  Score() = "4001";
  const auto dealt = DealRows(game, 50);
  const auto plain = DealRows(plainGame, 50);
  EXPECT_EQ(dealt[kSecondMinusFiveCode], 0);
  EXPECT_EQ(dealt[kSecondMinusOneCode], 0);
  EXPECT_EQ(dealt[kBombCode], plain[kBombCode] + plain[kSecondMinusFiveCode]);
  EXPECT_EQ(dealt[kMinusTwentyFiveCode], plain[kMinusTwentyFiveCode] + plain[kSecondMinusOneCode]);
  // The other "-5" and "-1" codes stay.
  EXPECT_EQ(dealt[kMinusFiveCode], plain[kMinusFiveCode]);
  EXPECT_EQ(dealt[kMinusOneCode], plain[kMinusOneCode]);
  EXPECT_EQ(game.controls.Frame1.caption, "OK");
}

TEST_F(BoardTest, RowsKeepTheCodesTheyWereDealtWith) {
  FillBoardWith(kPlusOneCode);
  Board(2, kIncomingRow) = 0;
  Score() = "5000";
  GenerateIncomingRow(game);
  const CellCode hard = Board(2, kIncomingRow);
  Score() = "100";
  ShiftRowsDown(game);
  EXPECT_EQ(Board(2, 4), hard);
  EXPECT_EQ(game.controls.Frame1.caption, "OK");
}

TEST_F(BoardTest, FrameStaysOkAfterTheScoreFalls) {
  Score() = "4500";
  GenerateIncomingRow(game);
  Score() = "0";
  for (int i = 0; i < 5; ++i) GenerateIncomingRow(game);
  EXPECT_EQ(game.controls.Frame1.caption, "OK");
}

TEST_F(BoardTest, ColumnEightIsNeverTouched) {
  FillBoardWith(kPlusOneCode);
  for (int i = 0; i < 40 && !game.ended; ++i) (void)Frame1Click(game);
  for (int row = 0; row < kBoardRows; ++row) EXPECT_EQ(Board(8, row), 0);
}

}  // namespace
}  // namespace tavrilo::testing
