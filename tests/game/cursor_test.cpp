#include "game/cursor.h"

#include <gtest/gtest.h>

#include "game/clock.h"
#include "game/render.h"
#include "game_fixture.h"
#include "tests/support/case_name.h"

namespace tavrilo::testing {
namespace {

class CursorTest : public GameTest {
 protected:
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    SetBottomRow({kPlusTenCode, kMinusOneCode, kPlusFiveCode, kMinusFiveCode, kPlusTenCode, kMinusTenCode,
                  kPlusFifteenCode, kTreasureCode});
    RenderBoard(game);
  }
  // As between events in play: a cell has been applied and the gate is shut.
  void StartPlay(int column) {
    ASSERT_EQ(SelectBottomCell(game, column), Outcome::Continue);
    ASSERT_EQ(game.state.ScoreGate, kGateClosed);
  }
};

struct EffectCase {
  CellCode code;
  const char* scoreBefore;
  const char* scoreAfter;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
  *out << "code " << int(c.code) << " at " << c.scoreBefore;
}

class ScoreEffectTest : public GameTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ScoreEffectTest, AppliesTheCellUnderTheCursor) {
  Board(0, 0) = GetParam().code;
  Score() = GetParam().scoreBefore;
  ASSERT_EQ(ApplyCursorCell(game), Outcome::Continue);
  EXPECT_EQ(Score(), GetParam().scoreAfter);
  EXPECT_EQ(game.state.ScoreGate, kGateClosed);
  EXPECT_TRUE(game.controls.Timer1.enabled);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ScoreEffectTest,
                         ::testing::Values(EffectCase{0, "1000", "1001"}, EffectCase{1, "1000", "999"},
                                           EffectCase{2, "1000", "1005"}, EffectCase{3, "0", "-5"},
                                           EffectCase{4, "1000", "1010"}, EffectCase{5, "1000", "990"},
                                           EffectCase{6, "1000", "1015"}, EffectCase{7, "1000", "985"},
                                           EffectCase{8, "1000", "1025"}, EffectCase{9, "1000", "1500"},
                                           EffectCase{10, "1000", "1100"}, EffectCase{11, "100", "-100"},
                                           EffectCase{12, "4321", "0"}, EffectCase{13, "-77", "0"},
                                           EffectCase{15, "1000", "990"}, EffectCase{16, "1000", "995"},
                                           EffectCase{17, "1000", "999"}, EffectCase{18, "-1", "0"},
                                           EffectCase{19, "1000", "1005"}, EffectCase{20, "1000", "975"}),
                         [](const auto& info) {
                           return "Code" + std::to_string(info.param.code) + "At" +
                                  CaseName(info.param.scoreBefore);
                         });

TEST_F(CursorTest, EndCellEndsTheProgramWithoutTouchingTheScore) {
  Board(2, 0) = kEndCode;
  EXPECT_EQ(SelectBottomCell(game, 2), Outcome::ProgramEnded);
  EXPECT_TRUE(game.ended);
  EXPECT_EQ(Score(), "1000");
  EXPECT_FALSE(game.controls.Timer1.enabled);
  const Game after = game;
  EXPECT_EQ(Frame1Click(game), Outcome::ProgramEnded);
  EXPECT_EQ(game, after);
}

TEST_F(CursorTest, ClosedGateAppliesNothingButStartsTheClock) {
  game.state.ScoreGate = kGateClosed;
  const Game before = game;
  ASSERT_EQ(ApplyCursorCell(game), Outcome::Continue);
  EXPECT_EQ(game.state, before.state);
  EXPECT_EQ(Score(), "1000");
  EXPECT_TRUE(game.controls.Timer1.enabled);
}

TEST_F(CursorTest, FirstClickSavesColoursHighlightsAndApplies) {
  const Form1Controls before = game.controls;
  ASSERT_EQ(SelectBottomCell(game, 3), Outcome::Continue);
  for (int col = 0; col < kShownColumns; ++col) {
    EXPECT_EQ(game.state.SavedColours[col], before.Label[7 + col].backColour);
  }
  EXPECT_EQ(Cell(3, 0).backColour, kHighlightColour);
  EXPECT_EQ(Score(), "995");
  EXPECT_EQ(game.state.CursorCol, 3);
  EXPECT_EQ(game.state.HighlightPlaced, kHighlightPlaced);
  EXPECT_EQ(game.state.ScoreGate, kGateClosed);
  EXPECT_TRUE(game.controls.Timer1.enabled);
}

TEST_F(CursorTest, LaterClickOnlyChoosesTheColumnForTheNextScroll) {
  StartPlay(3);
  const Game before = game;
  ASSERT_EQ(SelectBottomCell(game, 7), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 7);
  EXPECT_EQ(Score(), before.controls.Label[kScoreLabel].caption);
  EXPECT_EQ(game.controls.Label, before.controls.Label);
  EXPECT_EQ(game.state.SavedColours, before.state.SavedColours);

  // The scroll brings row 1 down: all "+1", column 7 highlighted.
  ASSERT_EQ(ScrollStep(game), Outcome::Continue);
  EXPECT_EQ(Cell(7, 0).backColour, kHighlightColour);
  EXPECT_EQ(Cell(3, 0).backColour, cell_colours::kCream);
  EXPECT_EQ(Score(), "996");
}

struct MoveCase {
  std::int16_t from;
  std::int16_t leftTo;
  std::int16_t rightTo;
};

TEST_F(CursorTest, MovesWrapAroundTheRow) {
  const MoveCase cases[] = {{0, 7, 1}, {1, 0, 2}, {3, 2, 4}, {6, 5, 7}, {7, 6, 0}};
  for (const MoveCase c : cases) {
    for (const bool left : {true, false}) {
      Game g = game;
      g.state.HighlightPlaced = kHighlightPlaced;
      g.state.ScoreGate = kGateClosed;
      g.state.CursorCol = c.from;
      ASSERT_EQ(left ? MoveCursorLeft(g) : MoveCursorRight(g), Outcome::Continue);
      const std::int16_t to = left ? c.leftTo : c.rightTo;
      EXPECT_EQ(g.state.CursorCol, to) << c.from << (left ? " left" : " right");
      EXPECT_EQ(g.state.SavedCursorCol, to);
      EXPECT_EQ(g.controls.Label[7 + to].backColour, kHighlightColour);
    }
  }
}

TEST_F(CursorTest, MoveWithTheGateClosedAppliesTheDestinationOnce) {
  StartPlay(0);                                        // "+10": 1010
  ASSERT_EQ(MoveCursorLeft(game), Outcome::Continue);  // onto "T"
  EXPECT_EQ(Score(), "1510");
  EXPECT_EQ(game.state.ScoreGate, kGateClosed);
  EXPECT_EQ(game.state.HighlightPlaced, kHighlightPlaced);
}

TEST_F(CursorTest, MoveRestoresTheLeftCellAndSavesAfterTheRestore) {
  StartPlay(2);
  const Colour creamOfColumnTwo = game.state.SavedColours[2];
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);
  EXPECT_EQ(Cell(2, 0).backColour, creamOfColumnTwo);
  EXPECT_EQ(Cell(3, 0).backColour, kHighlightColour);
  // The save ran after the restore and before the highlight.
  EXPECT_EQ(game.state.SavedColours[2], creamOfColumnTwo);
  EXPECT_EQ(game.state.SavedColours[3], cell_colours::kCream);
}

TEST_F(CursorTest, MoveAsTheFirstActionAppliesOnceAndRestoresTheDrawnColour) {
  Board(0, 0) = kTreasureCode;
  RenderBoard(game);
  const Colour drawnColumnZero = Cell(0, 0).backColour;
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);  // onto "-1"
  EXPECT_EQ(Score(), "999");
  EXPECT_EQ(Cell(0, 0).backColour, drawnColumnZero);
  EXPECT_EQ(Cell(1, 0).backColour, kHighlightColour);
  EXPECT_EQ(game.state.SavedColours[0], drawnColumnZero);
  EXPECT_EQ(game.state.ScoreGate, kGateClosed);
}

TEST_F(CursorTest, FirstMoveAfterAFrameClickRestoresTheDrawnColour) {
  Board(0, 1) = kZeroCode;                          // comes down into column 0
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);  // and is highlighted there
  const Colour drawnColumnZero = kCellCodeTable[kZeroCode].backColour;
  ASSERT_EQ(Cell(0, 0).backColour, kHighlightColour);
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);
  EXPECT_EQ(Cell(0, 0).backColour, drawnColumnZero);
}

// The cell left by a move takes the colour of the cell that stands there
// now, whatever stood there before the scroll.
TEST_F(CursorTest, MoveAfterAScrollRestoresTheColourOfTheCellNowThere) {
  const CellCode broughtDown[] = {kTreasureCode, kZeroCode, kMinusFiveCode};
  for (const CellCode code : broughtDown) {
    Game g = game;
    g.state.Board[1][1] = code;
    ASSERT_EQ(SelectBottomCell(g, 1), Outcome::Continue);
    ASSERT_EQ(ScrollStep(g), Outcome::Continue);
    ASSERT_EQ(g.controls.Label[CellLabelNumber(1, 0)].caption, kCellCodeTable[code].caption);
    ASSERT_EQ(MoveCursorRight(g), Outcome::Continue);
    const LabelControl& left = g.controls.Label[CellLabelNumber(1, 0)];
    EXPECT_EQ(left.backColour, kCellCodeTable[code].backColour) << "code " << int(code);
    EXPECT_EQ(left.foreColour, kCellCodeTable[code].foreColour) << "code " << int(code);
  }
}

TEST_F(CursorTest, EndInsideAMoveStopsTheMove) {
  StartPlay(0);
  Board(1, 0) = kEndCode;
  const std::string score = Score();
  EXPECT_EQ(MoveCursorRight(game), Outcome::ProgramEnded);
  // The gate was shut, so the selection inside the move applied nothing;
  // the move's own application hit "End" and stopped before closing the gate.
  EXPECT_TRUE(game.ended);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(game.state.ScoreGate, kGateOpen);
}

}  // namespace
}  // namespace tavrilo::testing
