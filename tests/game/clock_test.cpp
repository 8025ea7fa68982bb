/*
 * Drives the game clock by calling its tick directly, so no test waits for real time. Ticks count
 * up to seven and the eighth resets the count, scrolls the board and settles the pace: above 2500
 * points it moves by 50 ms between 50 and 550, otherwise it returns to 500. Each finished tick
 * also writes the pace into the title. A click on the frame scrolls too but leaves count and pace
 * alone, and an "End" cell stops a tick halfway.
 */
#include "game/clock.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

class ClockTest : public GameTest {
 protected:
  // Puts the game between two scrolls: the clock runs, the highlight is placed and the last cell
  // has already been applied.
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    game.clockRunning = true;
    game.scoreGateOpen = false;
    game.highlightPlaced = true;
  }
  // Ticks until the clock has scrolled once, keeping the score where the
  // test put it so that the swing decision is the test's, and the board
  // harmless so that no dealt "End" comes down.
  void ClockScrollAt(std::int64_t score) {
    // Eight ticks make exactly one scroll only if the count starts at 0. The eighth sets it back
    // to 0, so calls can follow one another.
    for (int tick = 0; tick < 8; ++tick) {
      game.score = score;
      FillBoardWith(kPlusOneCode);
      ASSERT_EQ(ClockTick(game), Outcome::Continue);
    }
  }
};

TEST_F(ClockTest, PaceSwingsBetween50And550AboveTheThreshold) {
  // From 500 the pace falls to 50 at scroll 9, climbs to 550 at scroll 19 and is back at 50 at
  // scroll 29, so a full swing takes 20 scrolls.
  const int expected[] = {450, 400, 350, 300, 250, 200, 150, 100, 50,  100, 150, 200, 250, 300, 350,
                          400, 450, 500, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50,  100};
  constexpr PaceSwing up = PaceSwing::Faster;
  constexpr PaceSwing down = PaceSwing::Slower;
  // The direction turns on the scroll that reaches a limit, not on the one after: entry 9, where
  // the pace is 50, already says Slower.
  const PaceSwing swingAfter[] = {up,   up,   up,   up,   up,   up,   up,   up,   down, down,
                                  down, down, down, down, down, down, down, down, up,   up,
                                  up,   up,   up,   up,   up,   up,   up,   up,   down, down};
  for (int scroll = 0; scroll < 30; ++scroll) {
    ClockScrollAt(2501);
    EXPECT_EQ(game.paceMs, expected[scroll]) << "clock scroll " << scroll + 1;
    EXPECT_EQ(game.swing, swingAfter[scroll]) << "clock scroll " << scroll + 1;
  }
}

TEST_F(ClockTest, AtOrBelowTheThresholdThePaceReturnsToBaseAndKeepsItsDirection) {
  struct Case {
    int paceMs;
    PaceSwing swing;
    std::int64_t score;
    int paceMsAfter;
    PaceSwing swingAfter;
  };
  constexpr PaceSwing up = PaceSwing::Faster;
  constexpr PaceSwing down = PaceSwing::Slower;
  // The threshold belongs to the quiet side: 2500 keeps 500 while 2501 gives 450. The return is a
  // jump, not a step, as 50 becomes 500 at once, and it leaves the direction as it was.
  const Case cases[] = {
      {500, up, 2500, 500, up},   {500, up, 2501, 450, up},    {100, up, 9000, 50, down},
      {500, down, 2501, 550, up}, {50, down, 2500, 500, down}, {500, down, -3, 500, down},
  };
  for (const Case c : cases) {
    game.paceMs = c.paceMs;
    game.swing = c.swing;
    // The cases share one game, so each begins with a full eight ticks ahead of it.
    game.ticks = 0;
    ClockScrollAt(c.score);
    const auto where = [&] { return std::to_string(c.paceMs) + " ms at " + std::to_string(c.score); };
    EXPECT_EQ(game.paceMs, c.paceMsAfter) << where();
    EXPECT_EQ(game.swing, c.swingAfter) << where();
  }
}

TEST_F(ClockTest, SlowestTurnAfterAPauseAtBase) {
  game.paceMs = 50;
  game.swing = PaceSwing::Slower;
  // The low score takes the pace from 50 to 500 but keeps Slower. The next scroll therefore goes
  // up to 550, turns there, and the last one comes back to 500.
  ClockScrollAt(2000);
  ClockScrollAt(3000);
  EXPECT_EQ(game.paceMs, 550);
  ClockScrollAt(3000);
  EXPECT_EQ(game.paceMs, 500);
}

TEST_F(ClockTest, EveryTickWritesThePaceIntoTheTitleAndTheEighthScrolls) {
  game.score = 2501;
  for (int tick = 1; tick <= 7; ++tick) {
    ASSERT_EQ(ClockTick(game), Outcome::Continue);
    EXPECT_EQ(game.ticks, tick);
    EXPECT_EQ(Title(), "500");
  }
  ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(game.ticks, 0);
  // The title already shows the new pace, so the tick writes it after the pace has been settled.
  EXPECT_EQ(Title(), "450");
  EXPECT_EQ(BottomLevel(), "2");
}

TEST_F(ClockTest, AScrollThatLiftsTheScoreSwingsOnlyFromTheNextScroll) {
  game.score = 2450;
  // Row 1 of the cursor's column comes down at the scroll and adds 500, taking 2450 to 2950. The
  // pace stays at 500 because it was judged by the 2450 from before the scroll.
  Board(0, 1) = kTreasureCode;
  for (int tick = 0; tick < 8; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  ASSERT_EQ(game.score, 2950);
  EXPECT_EQ(game.paceMs, 500);
  for (int tick = 0; tick < 8; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(game.paceMs, 450);
}

TEST_F(ClockTest, FrameClickScrollsWithoutTouchingTheClock) {
  for (int tick = 0; tick < 3; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  game.title = TitleShows::Left;
  const Game before = game;
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  EXPECT_EQ(game.ticks, 3);
  EXPECT_EQ(game.swing, before.swing);
  EXPECT_EQ(game.paceMs, before.paceMs);
  EXPECT_TRUE(game.clockRunning);
  EXPECT_EQ(Title(), "Left");
  // Three of the seven segments are gone, one for each tick so far; the click restores none.
  EXPECT_EQ(TickSegments(), 4);
  EXPECT_EQ(BottomLevel(), "2");
  // The next clock scroll still comes five ticks later.
  for (int tick = 0; tick < 4; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(BottomLevel(), "2");
  ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(BottomLevel(), "3");
}

TEST_F(ClockTest, EndBroughtByAClockScrollStopsTheTick) {
  // Seven ticks leave the count one short, so the "End" placed in row 1 comes down on the very
  // next tick.
  for (int tick = 0; tick < 7; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  Board(0, 1) = kEndCode;
  const Game before = game;
  EXPECT_EQ(ClockTick(game), Outcome::ProgramEnded);
  // The title, scroll count and score are all as before, so the tick gives up ahead of those
  // updates.
  EXPECT_EQ(game.title, before.title);
  EXPECT_EQ(game.scrolls, before.scrolls);
  EXPECT_EQ(game.score, before.score);
}

// Runs on a freshly started game without the fixture's settings, since the first click has to shut
// the gate and start the clock by itself. The "+15" brought down turns 1000 into 1015.
TEST(FirstFrameClick, ScrollsAppliesColumnZeroAndStartsTheClock) {
  Game game = StartedGame();
  ASSERT_EQ(game.board[1][0], kPlusFifteenCode);  // moves into the bottom-left place
  ASSERT_EQ(ClickBoardFrame(game), Outcome::Continue);
  const Scene scene = SceneOf(game);
  EXPECT_EQ(scene.cells[0][0].backColour, kHighlightColour);
  EXPECT_TRUE(game.clockRunning);
  EXPECT_FALSE(game.scoreGateOpen);
  EXPECT_EQ(scene.score, "1015");
  EXPECT_EQ(scene.levels.back(), "2");
  ASSERT_EQ(Tick(game), Outcome::Continue);
  EXPECT_EQ(SceneOf(game).tickSegments, kTickSegments - 1);
}

}  // namespace
}  // namespace tavrilo::testing
