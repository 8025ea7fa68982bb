/*
 * Replays short keyboard scripts and checks where the cursor ends and what the title says. A
 * key-down event does not say which key caused it; the game instead looks at the key state it
 * keeps, so the order of presses, releases and events matters. A press that has not been looked at
 * yet still counts once, even after the key is up. Left is looked at first and hides Right while
 * both are held.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/key_state.h"
#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

// One step of what the keyboard does: a key going down or up, the keyboard
// going elsewhere, or a key-down event reaching the game.
struct KeyStep {
  // ReleaseAll and KeyDownEvent concern no single key and leave virtualKey at 0.
  enum Kind { Press, Release, ReleaseAll, KeyDownEvent } kind;
  int virtualKey = 0;
};
constexpr int kLeft = kVirtualKeyLeft;
constexpr int kRight = kVirtualKeyRight;
constexpr int kUntracked = 0x41;  // "A"

struct KeyCase {
  // Also used as the test's name, so it has to be unique and made of letters and digits.
  std::string_view name;
  std::vector<KeyStep> steps;
  int cursorAfter;  // from column 3
  std::string_view titleAfter;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyDownTest : public GameTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  // Starts each script at column 3 with "500" in the title, so a script that moves nothing can be
  // told from one that writes "Left" or "Right". With "+1" everywhere, no move can land on "End".
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    ASSERT_EQ(ClickBottomCell(game, 3), Outcome::Continue);
    ASSERT_EQ(Tick(game), Outcome::Continue);  // the title shows the pace
  }
};

TEST_P(KeyDownTest, MovesAsTheKeyStateQuerySees) {
  for (const KeyStep& step : GetParam().steps) {
    switch (step.kind) {
      case KeyStep::Press:
        PressKey(game, step.virtualKey);
        break;
      case KeyStep::Release:
        ReleaseKey(game, step.virtualKey);
        break;
      case KeyStep::ReleaseAll:
        ReleaseAllKeys(game);
        break;
      case KeyStep::KeyDownEvent:
        // Only this step moves the cursor; the others change the key state and wait for the next
        // event to notice it.
        ASSERT_EQ(KeyDown(game), Outcome::Continue);
        break;
    }
  }
  EXPECT_EQ(game.cursorColumn, GetParam().cursorAfter);
  EXPECT_EQ(Title(), GetParam().titleAfter);
}

constexpr KeyStep Down(int key) { return {KeyStep::Press, key}; }
constexpr KeyStep Up(int key) { return {KeyStep::Release, key}; }
constexpr KeyStep Event() { return {KeyStep::KeyDownEvent}; }
constexpr KeyStep LoseKeyboard() { return {KeyStep::ReleaseAll}; }

// Each event moves one column while a key is held, so two events with Left down go from 3 to 1. In
// APendingPressCountsOnce the cursor goes 3, 2, 1, then back to 2 for Right's waiting press, and
// the last event finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    ::testing::Values(
        KeyCase{"LeftMovesLeftAndNamesItself", {Down(kLeft), Event()}, 2, "Left"},
        KeyCase{"RightMovesRightAndNamesItself", {Down(kRight), Event()}, 4, "Right"},
        KeyCase{
            "AnotherKeyMovesWhileLeftIsHeld", {Down(kLeft), Event(), Down(kUntracked), Event()}, 1, "Left"},
        KeyCase{"LeftWinsWhileBothAreHeld", {Down(kRight), Down(kLeft), Event(), Event()}, 1, "Left"},
        // Right's press is still pending after Left took both events: it
        // counts once, at the next event, when both are up.
        KeyCase{"APendingPressCountsOnce",
                {Down(kRight), Down(kLeft), Event(), Event(), Up(kLeft), Up(kRight), Event(), Event()},
                2,
                "Right"},
        KeyCase{"APressMadeAwayCountsAtTheNextKeyDown", {Down(kRight), Up(kRight), Event()}, 4, "Right"},
        KeyCase{"AnotherKeyAloneChangesNothing", {Down(kUntracked), Event()}, 3, "500"},
        KeyCase{"ReleasedKeysStopMoving", {Down(kLeft), Event(), Up(kLeft), Event()}, 2, "Left"},
        KeyCase{
            "LosingTheKeyboardLetsGoOfHeldKeys", {Down(kLeft), Event(), LoseKeyboard(), Event()}, 2, "Left"},
        KeyCase{"AStrayReleaseChangesNothing", {Up(kRight), Event()}, 3, "500"}),
    [](const auto& info) { return std::string(info.param.name); });

// kColumns is the first column past the row and -1 the last one before it. The game is fresh, so
// an accepted click would show at once in its highlight, score or clock.
TEST_F(GameTest, BottomClicksOutsideTheRowAreIgnored) {
  const Game before = game;
  ASSERT_EQ(ClickBottomCell(game, kColumns), Outcome::Continue);
  ASSERT_EQ(ClickBottomCell(game, -1), Outcome::Continue);
  EXPECT_EQ(game, before);
}

}  // namespace
}  // namespace tavrilo::testing
