/*
 * Exercises the rows of the board: how they move down, how a new one is dealt above the shown
 * ones, and how the score changes what is dealt. A scroll moves the waiting row into view and
 * deals the next one, so a dealt row is seen one scroll later. Some tests call the shift or the
 * deal alone to look at one half of that. Dealing follows a repeatable sequence, which lets two
 * games be compared code for code.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include "game/clock.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using BoardTest = GameTest;

TEST_F(BoardTest, ShiftMovesEveryRowDownAndKeepsTheIncomingRow) {
  // Row 0 holds 1 and the incoming row 6. After the shift row 0 holds 2 and the top shown row 6,
  // and the incoming row still holds 6 because it is copied down rather than emptied.
  for (int row = 0; row < kBoardRows; ++row) FillRow(row, static_cast<CellCode>(row + 1));
  ShiftRowsDown(game);
  for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(3, row), row + 2) << row;
  EXPECT_EQ(Board(3, kIncomingRow), 6);
  EXPECT_EQ(Look(3, 0), DrawnLook(kPlusFiveCode));
}

TEST_F(BoardTest, FirstScrollShowsTheNeverFilledRowAsCodeZero) {
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  for (int col = 0; col < kColumns; ++col) {
    EXPECT_EQ(Board(col, 4), 0);
    EXPECT_EQ(Look(col, 4), (CellLook{"+1", cell_colours::kCream, kWindowTextColour}));
  }
}

TEST_F(BoardTest, SecondScrollShowsTheRowDealtAtTheFirst) {
  // Known score cells in the rows below keep both scrolls from meeting an "End" that the started
  // board might hold.
  FillBoardWith(kPlusOneCode);
  FillRow(kIncomingRow, 0);
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  const BoardRow dealt = game.board[kIncomingRow];
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  for (int col = 0; col < kColumns; ++col) {
    EXPECT_EQ(Board(col, 4), dealt[col]);
    EXPECT_EQ(Look(col, 4), DrawnLook(dealt[col]));
  }
}

TEST_F(BoardTest, IncomingRowsDrawTheSameSequenceInEveryRun) {
  // Started separately, not copied, so equal boards show that each start begins the sequence at
  // the same point.
  Game other = StartedGame();
  for (int scroll = 0; scroll < 30; ++scroll) {
    GenerateIncomingRow(game);
    GenerateIncomingRow(other);
    EXPECT_EQ(game.board, other.board);
  }
}

// How often each code comes up in the next rows dealt.
std::array<int, kCellCodeCount> DealRows(Game& game, int rows) {
  // Indexed by code. The game passed in is changed: its generator moves on and its incoming row
  // ends as the last one dealt.
  std::array<int, kCellCodeCount> dealt{};
  for (int i = 0; i < rows; ++i) {
    GenerateIncomingRow(game);
    for (const CellCode code : game.board[kIncomingRow]) ++dealt[code];
  }
  return dealt;
}

TEST_F(BoardTest, AtExactly4000NothingIsReplaced) {
  // The limit itself still counts as low; 4001 in the next test is the first score that changes
  // the deal.
  game.score = 4000;
  const auto dealt = DealRows(game, 50);
  EXPECT_GT(dealt[kSecondMinusFiveCode], 0);
  EXPECT_GT(dealt[kSecondMinusOneCode], 0);
  EXPECT_EQ(FrameCaption(), "Morvantel");
}

TEST_F(BoardTest, Above4000MinusFiveAndMinusOneTurnHarsh) {
  // The copy must be taken before any dealing, or the two games would draw different codes and the
  // sums below would not hold.
  Game plainGame = game;  // the same generator state, at 1000 points
  game.score = 4001;
  const auto dealt = DealRows(game, 50);
  const auto plain = DealRows(plainGame, 50);
  EXPECT_EQ(dealt[kSecondMinusFiveCode], 0);
  EXPECT_EQ(dealt[kSecondMinusOneCode], 0);
  // Replaced codes add to those dealt anyway: 3 bombs and 4 second "-5" codes in the plain game
  // would make 7 bombs here.
  EXPECT_EQ(dealt[kBombCode], plain[kBombCode] + plain[kSecondMinusFiveCode]);
  EXPECT_EQ(dealt[kMinusTwentyFiveCode], plain[kMinusTwentyFiveCode] + plain[kSecondMinusOneCode]);
  // The other "-5" and "-1" codes stay.
  EXPECT_EQ(dealt[kMinusFiveCode], plain[kMinusFiveCode]);
  EXPECT_EQ(dealt[kMinusOneCode], plain[kMinusOneCode]);
  EXPECT_EQ(FrameCaption(), "OK");
}

TEST_F(BoardTest, RowsKeepTheCodesTheyWereDealtWith) {
  FillBoardWith(kPlusOneCode);
  Board(2, kIncomingRow) = 0;
  game.score = 5000;
  GenerateIncomingRow(game);
  // Dealt at 5000 points and brought down at 100: the score matters when a code is dealt, not when
  // it is shown.
  const CellCode hard = Board(2, kIncomingRow);
  game.score = 100;
  ShiftRowsDown(game);
  EXPECT_EQ(Board(2, 4), hard);
  EXPECT_EQ(FrameCaption(), "OK");
}

TEST_F(BoardTest, FrameStaysOkAfterTheScoreFalls) {
  game.score = 4500;
  GenerateIncomingRow(game);
  game.score = 0;
  // Dealing again at a low score must not put the earlier caption back.
  for (int i = 0; i < 5; ++i) GenerateIncomingRow(game);
  EXPECT_EQ(FrameCaption(), "OK");
}

}  // namespace
}  // namespace tavrilo::testing
