#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game.h"
#include "game/scene.h"

namespace tavrilo::testing {
namespace {

// A game its fields put where no rule can: every path that reads the broken
// field stops the program with the one line naming it, in every build.
struct BrokenGameCase {
  std::string name;
  std::function<void(Game&)> breakGame;
  std::function<void(Game&)> event;
  std::string line;
};

class BrokenInvariantTest : public ::testing::TestWithParam<BrokenGameCase> {};

TEST_P(BrokenInvariantTest, StopsTheProgramWithALineNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const BrokenGameCase& broken = GetParam();
  Game game = StartedGame();
  broken.breakGame(game);
  EXPECT_DEATH(broken.event(game), "^tavrilo: broken invariant " + broken.line + " \\([^\n]*\\)\n$");
}

const std::string kCursorLine = "game\\.cursorColumn >= 0 && game\\.cursorColumn < kColumns";
const std::string kCodeLine = "code >= kNeverFilledCode && code <= kHighestCellCode";

INSTANTIATE_TEST_SUITE_P(
    Game, BrokenInvariantTest,
    ::testing::Values(BrokenGameCase{"CursorRightOfTheRowScrolls", [](Game& g) { g.cursorColumn = kColumns; },
                                     [](Game& g) { (void)ClickBoardFrame(g); }, kCursorLine},
                      BrokenGameCase{"CursorLeftOfTheRowMoves",
                                     [](Game& g) {
                                       g.cursorColumn = -1;
                                       PressKey(g, kVirtualKeyLeft);
                                     },
                                     [](Game& g) { (void)KeyDown(g); }, kCursorLine},
                      BrokenGameCase{"CursorRightOfTheRowIsShown", [](Game& g) { g.cursorColumn = kColumns; },
                                     [](Game& g) { (void)SceneOf(g); }, kCursorLine},
                      BrokenGameCase{"CodeBeyondTheTableIsApplied", [](Game& g) { g.board[0][0] = 21; },
                                     [](Game& g) { (void)ClickBottomCell(g, 0); }, kCodeLine},
                      BrokenGameCase{"NegativeCodeIsShown", [](Game& g) { g.board[4][7] = -1; },
                                     [](Game& g) { (void)SceneOf(g); }, kCodeLine}),
    [](const ::testing::TestParamInfo<BrokenGameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrilo::testing
