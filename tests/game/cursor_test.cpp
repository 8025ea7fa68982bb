#include "game/cursor.h"

#include <gtest/gtest.h>

#include "game/display_steps.h"
#include "game/scroll.h"
#include "game_fixture.h"
#include "tests/support/case_name.h"

namespace tavrilo::testing {
namespace {

class CursorTest : public GameTest {
 protected:
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    // Neighbouring cells differ in effect, so the score tells which cell was applied. The rows
    // above stay "+1".
    SetBottomRow({kPlusTenCode, kMinusOneCode, kPlusFiveCode, kMinusFiveCode, kPlusTenCode, kMinusTenCode,
                  kPlusFifteenCode, kTreasureCode});
    RenderBoard(game);
  }
  // As between events in play: a cell has been applied and the gate is shut.
  void StartPlay(int column) {
    ASSERT_EQ(SelectBottomCell(game, column), Outcome::Continue);
    ASSERT_FALSE(game.scoreGateOpen);
  }
};

// The score before is a number, but the one after is text because it is compared with what the
// window shows.
struct EffectCase {
  CellCode code;
  std::int64_t scoreBefore;
  const char* scoreAfter;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
  *out << "code " << int(c.code) << " at " << c.scoreBefore;
}

// GameTest is already a GoogleTest fixture, so the parameter comes from the interface alone;
// TestWithParam would bring in a second fixture base.
class ScoreEffectTest : public GameTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ScoreEffectTest, AppliesTheCellUnderTheCursor) {
  // A started game has its cursor on column 0 and its gate open, so this is the cell that gets
  // applied.
  Board(0, 0) = GetParam().code;
  game.score = GetParam().scoreBefore;
  ASSERT_EQ(ApplyCursorCell(game), Outcome::Continue);
  EXPECT_EQ(Score(), GetParam().scoreAfter);
  EXPECT_FALSE(game.scoreGateOpen);
  EXPECT_TRUE(game.clockRunning);
}

// Rows starting at 1000 show a code's effect directly, such as code 9 adding 500. Other starts
// cover the sign: code 3 takes 0 down to -5, and codes 12 and 13 end at 0 from 4321 and from -77.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, ScoreEffectTest,
    ::testing::Values(EffectCase{0, 1000, "1001"}, EffectCase{1, 1000, "999"}, EffectCase{2, 1000, "1005"},
                      EffectCase{3, 0, "-5"}, EffectCase{4, 1000, "1010"}, EffectCase{5, 1000, "990"},
                      EffectCase{6, 1000, "1015"}, EffectCase{7, 1000, "985"}, EffectCase{8, 1000, "1025"},
                      EffectCase{9, 1000, "1500"}, EffectCase{10, 1000, "1100"}, EffectCase{11, 100, "-100"},
                      EffectCase{12, 4321, "0"}, EffectCase{13, -77, "0"}, EffectCase{15, 1000, "990"},
                      EffectCase{16, 1000, "995"}, EffectCase{17, 1000, "999"}, EffectCase{18, -1, "0"},
                      EffectCase{19, 1000, "1005"}, EffectCase{20, 1000, "975"}),
    [](const auto& info) {
      // The score goes through CaseName because a minus sign, as in -77, is not allowed in a test
      // name.
      return "Code" + std::to_string(info.param.code) + "At" +
             CaseName(std::to_string(info.param.scoreBefore));
    });

TEST_F(CursorTest, EndCellEndsTheProgramWithoutTouchingTheScore) {
  Board(2, 0) = kEndCode;
  EXPECT_EQ(SelectBottomCell(game, 2), Outcome::ProgramEnded);
  EXPECT_TRUE(game.ended);
  EXPECT_EQ(Score(), "1000");
  // Applying a cell normally starts the clock, but "End" returns before that.
  EXPECT_FALSE(game.clockRunning);
  const Game after = game;
  // Once the game has ended, a further click reports the end again and must change nothing.
  EXPECT_EQ(ClickBoardFrame(game), Outcome::ProgramEnded);
  EXPECT_EQ(game, after);
}

TEST_F(CursorTest, ClosedGateAppliesNothingButStartsTheClock) {
  game.scoreGateOpen = false;
  // Comparing whole games shows that the clock flag is the one thing that differs, without listing
  // each field.
  Game expected = game;
  expected.clockRunning = true;
  ASSERT_EQ(ApplyCursorCell(game), Outcome::Continue);
  EXPECT_EQ(game, expected);
}

TEST_F(CursorTest, FirstClickSavesColoursHighlightsAndApplies) {
  ASSERT_EQ(SelectBottomCell(game, 3), Outcome::Continue);
  for (int col = 0; col < kColumns; ++col) {
    const Colour drawn = DrawnLook(Board(col, 0)).backColour;
    EXPECT_EQ(Look(col, 0).backColour, col == 3 ? kHighlightColour : drawn) << "column " << col;
  }
  // Column 3 holds "-5", so 1000 becomes 995 and the other seven cells add nothing.
  EXPECT_EQ(Score(), "995");
  EXPECT_EQ(game.cursorColumn, 3);
  EXPECT_TRUE(game.highlightPlaced);
  EXPECT_FALSE(game.scoreGateOpen);
  EXPECT_TRUE(game.clockRunning);
  // The colours saved are the row as it was before the highlight.
  PressKey(game, kVirtualKeyRight);
  ASSERT_EQ(KeyDown(game), Outcome::Continue);
  EXPECT_EQ(Look(3, 0), DrawnLook(Board(3, 0)));
}

TEST_F(CursorTest, LaterClickOnlyChoosesTheColumnForTheNextScroll) {
  StartPlay(3);
  const Scene before = SceneOf(game);
  // Column 7 holds the treasure cell, which would add 500; an unchanged scene shows that the shut
  // gate kept it from counting.
  ASSERT_EQ(SelectBottomCell(game, 7), Outcome::Continue);
  EXPECT_EQ(game.cursorColumn, 7);
  Scene expected = before;
  expected.cursorColumn = 7;
  EXPECT_EQ(SceneOf(game), expected);

  // The scroll brings row 1 down: all "+1", column 7 highlighted.
  ASSERT_EQ(ScrollStep(game), Outcome::Continue);
  EXPECT_EQ(Look(7, 0).backColour, kHighlightColour);
  EXPECT_EQ(Look(3, 0).backColour, cell_colours::kCream);
  // 995 from the first click plus the "+1" brought down into column 7. The treasure chosen earlier
  // has left the row unapplied.
  EXPECT_EQ(Score(), "996");
}

struct MoveCase {
  int from;
  int leftTo;
  int rightTo;
};

TEST_F(CursorTest, MovesWrapAroundTheRow) {
  // The ends wrap: left from 0 gives 7 and right from 7 gives 0.
  const MoveCase cases[] = {{0, 7, 1}, {1, 0, 2}, {3, 2, 4}, {6, 5, 7}, {7, 6, 0}};
  for (const MoveCase c : cases) {
    for (const bool left : {true, false}) {
      // Each move works on its own copy, so scores and highlights do not build up from case to
      // case.
      Game g = game;
      g.highlightPlaced = true;
      g.scoreGateOpen = false;
      g.cursorColumn = c.from;
      ASSERT_EQ(left ? MoveCursorLeft(g) : MoveCursorRight(g), Outcome::Continue);
      const int to = left ? c.leftTo : c.rightTo;
      EXPECT_EQ(g.cursorColumn, to) << c.from << (left ? " left" : " right");
      EXPECT_EQ(SceneOf(g).cells[0][to].backColour, kHighlightColour);
    }
  }
}

TEST_F(CursorTest, MoveWithTheGateClosedAppliesTheDestinationOnce) {
  StartPlay(0);                                        // "+10": 1010
  ASSERT_EQ(MoveCursorLeft(game), Outcome::Continue);  // onto "T"
  // 1010 plus 500. Applying the treasure twice, once in the selection inside the move and once in
  // the move itself, would give 2010.
  EXPECT_EQ(Score(), "1510");
  EXPECT_FALSE(game.scoreGateOpen);
  EXPECT_TRUE(game.highlightPlaced);
}

TEST_F(CursorTest, MoveRestoresTheLeftCellAndSavesAfterTheRestore) {
  StartPlay(2);
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);
  EXPECT_EQ(Look(2, 0).backColour, cell_colours::kCream);
  EXPECT_EQ(Look(3, 0).backColour, kHighlightColour);
  // The save ran after the restore and before the highlight: moving back
  // and on again leaves no highlight behind.
  ASSERT_EQ(MoveCursorLeft(game), Outcome::Continue);
  EXPECT_EQ(Look(3, 0).backColour, cell_colours::kCream);
  EXPECT_EQ(Look(2, 0).backColour, kHighlightColour);
}

TEST_F(CursorTest, MoveAsTheFirstActionAppliesOnceAndRestoresTheDrawnColour) {
  Board(0, 0) = kTreasureCode;
  // With no highlight placed yet and the gate open, the selection inside the move applies the
  // cell, and the move must not do so again: 999, not 998. Column 0 was never selected, yet its
  // drawn colour has to be there afterwards.
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);  // onto "-1"
  EXPECT_EQ(Score(), "999");
  EXPECT_EQ(Look(0, 0), DrawnLook(kTreasureCode));
  EXPECT_EQ(Look(1, 0).backColour, kHighlightColour);
  EXPECT_FALSE(game.scoreGateOpen);
}

TEST_F(CursorTest, FirstMoveAfterAFrameClickRestoresTheDrawnColour) {
  Board(0, 1) = kZeroCode;                              // comes down into column 0
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);  // and is highlighted there
  // Taken from the code table rather than from the screen, where the cell is highlighted by now.
  const Colour drawnColumnZero = kCellCodeTable[kZeroCode].backColour;
  ASSERT_EQ(Look(0, 0).backColour, kHighlightColour);
  ASSERT_EQ(MoveCursorRight(game), Outcome::Continue);
  EXPECT_EQ(Look(0, 0).backColour, drawnColumnZero);
}

// The cell left by a move takes the colour of the cell that stands there
// now, whatever stood there before the scroll.
TEST_F(CursorTest, MoveAfterAScrollRestoresTheColourOfTheCellNowThere) {
  // None of these is the "-1" that column 1 held before, so a colour remembered from before the
  // scroll would belong to the wrong code.
  const CellCode broughtDown[] = {kTreasureCode, kZeroCode, kMinusFiveCode};
  for (const CellCode code : broughtDown) {
    Game g = game;
    g.board[1][1] = code;
    ASSERT_EQ(SelectBottomCell(g, 1), Outcome::Continue);
    ASSERT_EQ(ScrollStep(g), Outcome::Continue);
    // Makes sure the new cell has really come down before the move is judged.
    ASSERT_EQ(SceneOf(g).cells[0][1].caption, kCellCodeTable[code].caption);
    ASSERT_EQ(MoveCursorRight(g), Outcome::Continue);
    EXPECT_EQ(SceneOf(g).cells[0][1], DrawnLook(code)) << "code " << int(code);
  }
}

TEST_F(CursorTest, EndInsideAMoveStopsTheMove) {
  StartPlay(0);
  Board(1, 0) = kEndCode;
  // Read after the first selection, so it includes that cell's "+10".
  const std::int64_t score = game.score;
  EXPECT_EQ(MoveCursorRight(game), Outcome::ProgramEnded);
  // The gate was shut, so the selection inside the move applied nothing;
  // the move's own application hit "End" and stopped before closing the gate.
  EXPECT_TRUE(game.ended);
  EXPECT_EQ(game.score, score);
  EXPECT_TRUE(game.scoreGateOpen);
}

}  // namespace
}  // namespace tavrilo::testing
