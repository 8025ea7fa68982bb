#include <gtest/gtest.h>

#include "game/board.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using StartupTest = GameTest;

TEST_F(StartupTest, ControlsHoldTheirStartValues) {
  const Form1Controls& controls = game.controls;
  EXPECT_EQ(controls.Label[kScoreLabel].caption, "1000");
  const char* levels[] = {"5", "4", "3", "2", "1"};
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n) {
    EXPECT_EQ(controls.Label[n].caption, levels[n - kTopLevelLabel]) << "Label" << n;
  }
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) EXPECT_TRUE(controls.Label[n].visible);
  EXPECT_EQ(controls.Timer1, (TimerControl{500, false}));
  EXPECT_EQ(controls.Form1.caption, "Tavrilo");
  EXPECT_EQ(controls.Frame1.caption, "Morvantel");
}

TEST_F(StartupTest, StateIsReset) {
  const GameState& state = game.state;
  EXPECT_EQ(state.HighlightPlaced, kHighlightNotPlaced);
  EXPECT_EQ(state.ScoreGate, kGateOpen);
  EXPECT_EQ(state.SpeedDirection, kSpeedingUp);
  EXPECT_EQ(state.TickCount, 0);
  EXPECT_EQ(state.CursorCol, 0);
}

TEST_F(StartupTest, SavedColoursAreTheBottomRowAsDrawn) {
  for (int col = 0; col < kShownColumns; ++col) {
    EXPECT_EQ(game.state.SavedColours[col], Cell(col, 0).backColour) << "column " << col;
  }
  EXPECT_EQ(game.state.SavedColours[8], 0U);
}

TEST_F(StartupTest, EveryShownCellIsGeneratedAndDrawnFromItsCode) {
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      const CellCode code = Board(col, row);
      ASSERT_GE(code, 1);
      ASSERT_LE(code, 20);
      const CellCodeEntry& style = kCellCodeTable[code];
      EXPECT_EQ(Cell(col, row), (LabelControl{std::string(style.caption), style.backColour, style.foreColour, true}))
          << "column " << col << " row " << row;
    }
  }
  for (int col = 0; col < kBoardColumns; ++col) EXPECT_EQ(Board(col, kIncomingRow), 0);
  for (int row = 0; row < kBoardRows; ++row) EXPECT_EQ(Board(8, row), 0);
}

TEST_F(StartupTest, BoardIsFilledColumnByColumnFromTheFixedSequence) {
  GameRandom random;
  for (int col = 0; col < kShownColumns; ++col) {
    for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(col, row), GenerateCode(random));
  }
  // The documented start of the sequence: every build deals these.
  const CellCode firstCodes[] = {16, 6, 15, 19, 1};
  for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(0, row), firstCodes[row]);
  EXPECT_EQ(Board(1, 0), 9);
}

TEST_F(StartupTest, TwoRunsStartAlike) { EXPECT_EQ(StartedGame(), game); }

TEST_F(StartupTest, StyleBufferHoldsTheLastCellDrawn) {
  const LabelControl& buffer = game.controls.Label[kStyleBufferLabel];
  EXPECT_EQ(buffer.caption, Cell(7, 4).caption);
  EXPECT_EQ(buffer.backColour, Cell(7, 4).backColour);
  EXPECT_EQ(buffer.foreColour, Cell(7, 4).foreColour);
}

TEST_F(StartupTest, NothingMovesWithoutThePlayer) {
  const Game before = game;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Timer1Tick(game), Outcome::Continue);
  EXPECT_EQ(game, before);
}

TEST(GeneratedCodes, AreEvenlySpreadOverOneToTwenty) {
  GameRandom random;
  int counts[21] = {};
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) ++counts[GenerateCode(random)];
  EXPECT_EQ(counts[0], 0);
  for (int code = 1; code <= 20; ++code) EXPECT_NEAR(counts[code], kDraws / 20, kDraws / 200) << code;
}

}  // namespace
}  // namespace tavrilo::testing
