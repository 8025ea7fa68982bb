#include "game/scene.h"

#include <gtest/gtest.h>

#include "game/clock.h"
#include "game/cursor.h"
#include "game/display_steps.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using SceneTest = GameTest;

TEST_F(SceneTest, EveryCodeIsDrawnFromTheTable) {
  for (int code = 0; code < kCellCodeCount; ++code) {
    Board(2, 3) = static_cast<CellCode>(code);
    EXPECT_EQ(Look(2, 3), DrawnLook(static_cast<CellCode>(code))) << code;
  }
}

TEST_F(SceneTest, EachCellShowsInItsOwnPlace) {
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) Board(col, row) = static_cast<CellCode>(1 + (col + row) % 20);
  }
  Board(0, 0) = kEndCode;
  Board(7, 4) = kTreasureCode;
  EXPECT_EQ(Look(0, 0).caption, "End");
  EXPECT_EQ(Look(7, 4).caption, "T");
  EXPECT_EQ(Look(0, 1), DrawnLook(Board(0, 1)));
}

TEST_F(SceneTest, RenderRemovesTheHighlight) {
  HighlightCursorCell(game);
  ASSERT_EQ(Look(0, 0).backColour, kHighlightColour);
  RenderBoard(game);
  EXPECT_EQ(Look(0, 0), DrawnLook(Board(0, 0)));
}

TEST_F(SceneTest, HighlightPaintsOnlyTheCursorsCellAndKeepsItsCaption) {
  for (const int cursor : {0, 5, 7}) {
    Game g = StartedGame();
    g.cursorColumn = cursor;
    HighlightCursorCell(g);
    const Scene scene = SceneOf(g);
    for (int col = 0; col < kColumns; ++col) {
      const CellLook drawn = DrawnLook(g.board[0][col]);
      const Colour expected = col == cursor ? kHighlightColour : drawn.backColour;
      EXPECT_EQ(scene.cells[0][col].backColour, expected) << "cursor " << cursor << " column " << col;
      EXPECT_EQ(scene.cells[0][col].caption, drawn.caption);
      EXPECT_EQ(scene.cells[0][col].foreColour, drawn.foreColour);
    }
  }
}

TEST_F(SceneTest, TickBarLosesOneSegmentFromTheRightPerTickAndFillsAtTheScroll) {
  FillBoardWith(kPlusOneCode);
  ASSERT_EQ(ClickBottomCell(game, 0), Outcome::Continue);
  const int expected[] = {6, 5, 4, 3, 2, 1, 0, 7};
  for (const int segments : expected) {
    ASSERT_EQ(Tick(game), Outcome::Continue);
    EXPECT_EQ(TickSegments(), segments) << "after tick " << game.ticks;
  }
}

TEST_F(SceneTest, LevelNumbersRiseByOnePerScroll) {
  FillBoardWith(kPlusOneCode);
  for (int scroll = 0; scroll < 10; ++scroll) ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  EXPECT_EQ(SceneOf(game).levels, (std::array<std::string, kLevelNumbers>{"15", "14", "13", "12", "11"}));
}

TEST_F(SceneTest, ScoreShowsAsPlainDecimalText) {
  struct Case {
    std::int64_t score;
    const char* shown;
  };
  for (const Case c : {Case{1000, "1000"}, Case{-216, "-216"}, Case{0, "0"}, Case{-5, "-5"},
                       Case{123456789012, "123456789012"}}) {
    game.score = c.score;
    EXPECT_EQ(Score(), c.shown);
  }
}

TEST_F(SceneTest, TitleShowsTheNameThenThePaceOrTheLastArrow) {
  FillBoardWith(kPlusOneCode);
  EXPECT_EQ(Title(), "Tavrilo");
  ASSERT_EQ(ClickBottomCell(game, 0), Outcome::Continue);
  ASSERT_EQ(Tick(game), Outcome::Continue);
  EXPECT_EQ(Title(), "500");
  PressKey(game, kVirtualKeyLeft);
  ASSERT_EQ(KeyDown(game), Outcome::Continue);
  EXPECT_EQ(Title(), "Left");
  ReleaseKey(game, kVirtualKeyLeft);
  PressKey(game, kVirtualKeyRight);
  ASSERT_EQ(KeyDown(game), Outcome::Continue);
  EXPECT_EQ(Title(), "Right");
  ASSERT_EQ(Tick(game), Outcome::Continue);
  EXPECT_EQ(Title(), "500");
}

}  // namespace
}  // namespace tavrilo::testing
