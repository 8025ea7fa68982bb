/*
 * Checks what drawing does to the window's labels: cells are painted from the code table, the
 * cursor's cell is highlighted, the tick bar shrinks and the level numbers advance. Drawing the
 * board also saves the bottom row's colours, and it does so from the table, so a highlight never
 * ends up among them. The tick bar is updated one segment per call and depends on being called for
 * each count in turn.
 */
#include "game/render.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using RenderTest = GameTest;

TEST_F(RenderTest, EveryCodeIsDrawnFromTheTableWhateverTheLabelShowedBefore) {
  for (int code = 0; code < kCellCodeCount; ++code) {
    Board(2, 3) = static_cast<CellCode>(code);
    // Wrong in caption and both colours, so anything the drawing fails to overwrite shows up in
    // the comparison.
    Cell(2, 3) = {"stale", 0x00123456, 0x00654321, true};
    RenderBoard(game);
    const CellCodeEntry& entry = kCellCodeTable[code];
    EXPECT_EQ(Cell(2, 3), (LabelControl{std::string(entry.caption), entry.backColour, entry.foreColour, true}))
        << code;
  }
}

TEST_F(RenderTest, EachCellGoesToItsOwnLabel) {
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col)
      Board(col, row) = static_cast<CellCode>(1 + (col + row) % 20);
  }
  Board(0, 0) = kEndCode;
  Board(7, 4) = kTreasureCode;
  RenderBoard(game);
  // Labels are numbered from the bottom left, eight to a row, starting at 7. Column 7 of row 4 is
  // 7 + 4 * 8 + 7 = 46, and column 0 of row 1 is 15.
  EXPECT_EQ(game.controls.Label[7].caption, "End");
  EXPECT_EQ(game.controls.Label[46].caption, "T");
  EXPECT_EQ(game.controls.Label[15].caption, kCellCodeTable[Board(0, 1)].caption);
  EXPECT_EQ(game.render, (RenderPosition{8, 5, 40}));
}

TEST_F(RenderTest, ACodeOutsideTheTableTakesTheBufferAsItWas) {
  FillBoardWith(kPlusTenCode);
  Board(0, 1) = kTreasureCode;
  // 42 has no table entry, so the cell repeats the look of the one drawn just before it, its left
  // neighbour with the "T", and not the "+10" around it.
  Board(1, 1) = 42;
  RenderBoard(game);
  EXPECT_EQ(Cell(1, 1).caption, "T");
  EXPECT_EQ(Cell(1, 1).backColour, cell_colours::kPaleGreen);
}

TEST_F(RenderTest, RenderRemovesTheHighlight) {
  HighlightCursorCell(game);
  ASSERT_EQ(Cell(0, 0).backColour, kHighlightColour);
  RenderBoard(game);
  EXPECT_EQ(Cell(0, 0).backColour, kCellCodeTable[Board(0, 0)].backColour);
}

TEST_F(RenderTest, RenderSavesTheBottomRowAsDrawnNotAsHighlighted) {
  SetBottomRow({kTreasureCode, kZeroCode, kPlusTenCode, kMinusFiveCode, kTreasureCode, kZeroCode, kPlusOneCode, kEndCode});
  // A highlight left over from before the drawing; saving the colours before repainting would pick
  // it up.
  Cell(3, 0).backColour = kHighlightColour;
  // A marker in the slot past the eight columns, checked at the end to show that saving stops at
  // column 7.
  game.state.SavedColours[8] = 0x00123456;
  RenderBoard(game);
  HighlightCursorCell(game);
  for (int col = 0; col < kShownColumns; ++col) {
    EXPECT_EQ(game.state.SavedColours[col], kCellCodeTable[Board(col, 0)].backColour) << "column " << col;
  }
  EXPECT_EQ(game.state.SavedColours[8], 0x00123456U);  // no label of its own
}

TEST_F(RenderTest, HighlightPaintsOnlyTheCursorsCell) {
  struct Case {
    std::int16_t cursor;
    int paintedLabel;  // 0: none
  };
  // The painted label is 7 plus the cursor, so 5 gives Label12. Cursor 10 is past the last column
  // and must leave all eight bottom labels alone.
  for (const Case c : {Case{0, 7}, Case{5, 12}, Case{7, 14}, Case{10, 0}}) {
    Game g = StartedGame();
    g.state.CursorCol = c.cursor;
    const Form1Controls before = g.controls;
    HighlightCursorCell(g);
    for (int n = 7; n <= 14; ++n) {
      const Colour expected = n == c.paintedLabel ? kHighlightColour : before.Label[n].backColour;
      EXPECT_EQ(g.controls.Label[n].backColour, expected) << "cursor " << c.cursor << " Label" << n;
      EXPECT_EQ(g.controls.Label[n].caption, before.Label[n].caption);
    }
  }
}

TEST_F(RenderTest, TickBarLosesOneSegmentFromTheRightPerTick) {
  // Reads the bar from left to right as ones and zeros, so a whole state can be compared at once.
  auto shown = [&] {
    std::string bar;
    for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n)
      bar += game.controls.Label[n].visible ? '1' : '0';
    return bar;
  };
  const char* expected[] = {"1111111", "1111110", "1111100", "1111000",
                            "1110000", "1100000", "1000000", "0000000"};
  for (int ticks = 1; ticks <= 7; ++ticks) {
    game.state.TickCount = static_cast<std::int16_t>(ticks);
    UpdateTickBar(game);
    EXPECT_EQ(shown(), expected[ticks]) << ticks;
  }
  // Count 0 brings back all the segments in a single call.
  game.state.TickCount = 0;
  UpdateTickBar(game);
  EXPECT_EQ(shown(), expected[0]);
}

TEST_F(RenderTest, TickBarTouchesOnlyTheSegmentOfItsCount) {
  game.controls.Label[50].visible = false;
  // Count 3 hides Label53 alone. Label55, which count 1 would have hidden, stays visible, and
  // Label50 is not shown again.
  game.state.TickCount = 3;
  UpdateTickBar(game);
  EXPECT_FALSE(game.controls.Label[53].visible);
  EXPECT_FALSE(game.controls.Label[50].visible);
  EXPECT_TRUE(game.controls.Label[55].visible);
}

TEST_F(RenderTest, LevelNumbersFollowTheBottomOne) {
  // The upper four are deliberately out of step: they are worked out from the bottom number, 10
  // becoming 11 with 12 to 15 above it, and not raised from their own old values.
  const char* before[] = {"3", "3", "3", "3", "10"};  // Label2..Label6
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n) game.controls.Label[n].caption = before[n - 2];
  AdvanceLevelNumbers(game);
  const char* after[] = {"15", "14", "13", "12", "11"};
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n)
    EXPECT_EQ(game.controls.Label[n].caption, after[n - 2]);
}

}  // namespace
}  // namespace tavrilo::testing
