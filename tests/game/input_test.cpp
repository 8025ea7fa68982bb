#include <gtest/gtest.h>

#include "game/key_state.h"
#include "game/render.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

TEST(KeyStateQuery, ReportsDownAndPressedSinceTheLastQuery) {
  KeyStateQuery keys;
  EXPECT_EQ(keys.Query(kVirtualKeyLeft), 0);
  keys.Press(kVirtualKeyLeft);
  EXPECT_NE(keys.Query(kVirtualKeyLeft), 0);
  EXPECT_NE(keys.Query(kVirtualKeyLeft), 0);  // still down
  keys.Release(kVirtualKeyLeft);
  EXPECT_EQ(keys.Query(kVirtualKeyLeft), 0);

  // A tap between two queries still counts once.
  keys.Press(kVirtualKeyRight);
  keys.Release(kVirtualKeyRight);
  EXPECT_NE(keys.Query(kVirtualKeyRight), 0);
  EXPECT_EQ(keys.Query(kVirtualKeyRight), 0);

  // Losing the keyboard lets go of held keys; a stray release changes nothing.
  keys.Press(kVirtualKeyLeft);
  (void)keys.Query(kVirtualKeyLeft);
  keys.ReleaseAll();
  EXPECT_EQ(keys.Query(kVirtualKeyLeft), 0);
  keys.Release(kVirtualKeyRight);
  EXPECT_EQ(keys.Query(kVirtualKeyRight), 0);
}

class KeyDownTest : public GameTest {
 protected:
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    RenderBoard(game);
    ASSERT_EQ(BottomCellClick(game, 3), Outcome::Continue);
  }
  Outcome PressAndKeyDown(int virtualKey) {
    PressKey(game, virtualKey);
    return Form1KeyDown(game);
  }
};

TEST_F(KeyDownTest, ArrowsMoveAndNameThemselvesInTheTitle) {
  ASSERT_EQ(PressAndKeyDown(kVirtualKeyLeft), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 2);
  EXPECT_EQ(game.controls.Form1.caption, "Left");
  ReleaseKey(game, kVirtualKeyLeft);
  ASSERT_EQ(PressAndKeyDown(kVirtualKeyRight), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 3);
  EXPECT_EQ(game.controls.Form1.caption, "Right");
}

TEST_F(KeyDownTest, LeftWinsWhenBothAreHeldAndRightIsNotQueried) {
  PressKey(game, kVirtualKeyRight);
  ASSERT_EQ(PressAndKeyDown(kVirtualKeyLeft), Outcome::Continue);
  ASSERT_EQ(Form1KeyDown(game), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 1);
  // Right's press is still pending: it counts once Left is up.
  ReleaseKey(game, kVirtualKeyLeft);
  ReleaseKey(game, kVirtualKeyRight);
  ASSERT_EQ(Form1KeyDown(game), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 2);
  EXPECT_EQ(game.controls.Form1.caption, "Right");
}

TEST_F(KeyDownTest, AnyKeyMovesWhileAnArrowIsHeld) {
  ASSERT_EQ(PressAndKeyDown(kVirtualKeyLeft), Outcome::Continue);
  ASSERT_EQ(Form1KeyDown(game), Outcome::Continue);  // another key, Left still down
  EXPECT_EQ(game.state.CursorCol, 1);
}

TEST_F(KeyDownTest, AnotherKeyAloneChangesNothing) {
  game.controls.Form1.caption = "500";
  const Game before = game;
  ASSERT_EQ(Form1KeyDown(game), Outcome::Continue);
  EXPECT_EQ(game, before);
}

TEST_F(KeyDownTest, APressMadeAwayCountsAtTheNextKeyDown) {
  PressKey(game, kVirtualKeyRight);
  ReleaseKey(game, kVirtualKeyRight);
  ASSERT_EQ(Form1KeyDown(game), Outcome::Continue);
  EXPECT_EQ(game.state.CursorCol, 4);
}

TEST_F(KeyDownTest, BottomClicksOutsideTheRowAreIgnored) {
  const Game before = game;
  ASSERT_EQ(BottomCellClick(game, 8), Outcome::Continue);
  ASSERT_EQ(BottomCellClick(game, -1), Outcome::Continue);
  EXPECT_EQ(game, before);
}

}  // namespace
}  // namespace tavrilo::testing
