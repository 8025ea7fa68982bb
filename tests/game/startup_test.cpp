#include <gtest/gtest.h>

#include "game/board.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

using StartupTest = GameTest;

TEST_F(StartupTest, ShowsTheStartValues) {
  const Scene scene = SceneOf(game);
  EXPECT_EQ(scene.score, "1000");
  EXPECT_EQ(scene.levels, (std::array<std::string, kLevelNumbers>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(scene.tickSegments, kTickSegments);
  EXPECT_EQ(scene.title, "Tavrilo");
  EXPECT_EQ(scene.frameCaption, "Morvantel");
  EXPECT_EQ(scene.cursorColumn, 0);
  EXPECT_EQ(game.paceMs, 500);
  EXPECT_FALSE(game.clockRunning);
}

TEST_F(StartupTest, EveryShownCellIsGeneratedAndDrawnFromItsCode) {
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const CellCode code = Board(col, row);
      ASSERT_GE(code, 1);
      ASSERT_LE(code, 20);
      EXPECT_EQ(Look(col, row), DrawnLook(code)) << "column " << col << " row " << row;
    }
  }
  for (int col = 0; col < kColumns; ++col) EXPECT_EQ(Board(col, kIncomingRow), kNeverFilledCode);
}

TEST_F(StartupTest, BoardIsFilledColumnByColumnFromTheFixedSequence) {
  GameRandom random;
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(col, row), GenerateCode(random));
  }
  // The documented start of the sequence: every build deals these.
  const CellCode firstCodes[] = {16, 6, 15, 19, 1};
  for (int row = 0; row < kShownRows; ++row) EXPECT_EQ(Board(0, row), firstCodes[row]);
  EXPECT_EQ(Board(1, 0), 9);
}

TEST_F(StartupTest, TwoRunsStartAlike) { EXPECT_EQ(StartedGame(), game); }

TEST_F(StartupTest, NothingMovesWithoutThePlayer) {
  const Game before = game;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Tick(game), Outcome::Continue);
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
