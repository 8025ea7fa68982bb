#include "game/clock.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tavrilo::testing {
namespace {

class ClockTest : public GameTest {
 protected:
  void SetUp() override {
    FillBoardWith(kPlusOneCode);
    game.controls.Timer1.enabled = true;
    game.state.ScoreGate = kGateClosed;
    game.state.HighlightPlaced = kHighlightPlaced;
  }
  // Ticks until the clock has scrolled once, keeping the score where the
  // test put it so that the swing decision is the test's, and the board
  // harmless so that no dealt "End" comes down.
  void ClockScrollAt(const char* score) {
    for (int tick = 0; tick < 8; ++tick) {
      Score() = score;
      FillBoardWith(kPlusOneCode);
      ASSERT_EQ(ClockTick(game), Outcome::Continue);
    }
  }
  std::int32_t Interval() const { return game.controls.Timer1.interval; }
};

TEST_F(ClockTest, PaceSwingsBetween50And550AboveTheThreshold) {
  const std::int32_t expected[] = {450, 400, 350, 300, 250, 200, 150, 100, 50,  100, 150, 200, 250, 300, 350,
                                   400, 450, 500, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50,  100};
  constexpr std::int16_t up = kSpeedingUp;
  constexpr std::int16_t down = kSlowingDown;
  const std::int16_t directionAfter[] = {up,   up,   up,   up,   up,   up,   up,   up,   down, down,
                                         down, down, down, down, down, down, down, down, up,   up,
                                         up,   up,   up,   up,   up,   up,   up,   up,   down, down};
  for (int scroll = 0; scroll < 30; ++scroll) {
    ClockScrollAt("2501");
    EXPECT_EQ(Interval(), expected[scroll]) << "clock scroll " << scroll + 1;
    EXPECT_EQ(game.state.SpeedDirection, directionAfter[scroll]) << "clock scroll " << scroll + 1;
  }
}

TEST_F(ClockTest, AtOrBelowTheThresholdThePaceReturnsToBaseAndKeepsItsDirection) {
  struct Case {
    std::int32_t interval;
    std::int16_t direction;
    const char* score;
    std::int32_t intervalAfter;
    std::int16_t directionAfter;
  };
  constexpr std::int16_t up = kSpeedingUp;
  constexpr std::int16_t down = kSlowingDown;
  const Case cases[] = {
      {500, up, "2500", 500, up},   {500, up, "2501", 450, up},    {100, up, "9000", 50, down},
      {500, down, "2501", 550, up}, {50, down, "2500", 500, down}, {500, down, "-3", 500, down},
  };
  for (const Case c : cases) {
    game.controls.Timer1.interval = c.interval;
    game.state.SpeedDirection = c.direction;
    game.state.TickCount = 0;
    ClockScrollAt(c.score);
    EXPECT_EQ(Interval(), c.intervalAfter) << c.interval << "/" << c.direction << " at " << c.score;
    EXPECT_EQ(game.state.SpeedDirection, c.directionAfter)
        << c.interval << "/" << c.direction << " at " << c.score;
  }
}

TEST_F(ClockTest, SlowestTurnAfterAPauseAtBase) {
  game.controls.Timer1.interval = 50;
  game.state.SpeedDirection = kSlowingDown;
  ClockScrollAt("2000");
  ClockScrollAt("3000");
  EXPECT_EQ(Interval(), 550);
  ClockScrollAt("3000");
  EXPECT_EQ(Interval(), 500);
}

TEST_F(ClockTest, EveryTickWritesThePaceIntoTheTitleAndEmptiesTheBar) {
  Score() = "2501";
  for (int tick = 1; tick <= 7; ++tick) {
    ASSERT_EQ(ClockTick(game), Outcome::Continue);
    EXPECT_EQ(game.state.TickCount, tick);
    EXPECT_EQ(game.controls.Form1.caption, "500");
    EXPECT_FALSE(game.controls.Label[56 - tick].visible);
  }
  const std::string levelBefore = game.controls.Label[kBottomLevelLabel].caption;
  ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(game.state.TickCount, 0);
  EXPECT_EQ(game.controls.Form1.caption, "450");
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) EXPECT_TRUE(game.controls.Label[n].visible);
  EXPECT_NE(game.controls.Label[kBottomLevelLabel].caption, levelBefore);
}

TEST_F(ClockTest, AScrollThatLiftsTheScoreSwingsOnlyFromTheNextScroll) {
  Score() = "2450";
  Board(0, 1) = kTreasureCode;
  for (int tick = 0; tick < 8; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  ASSERT_EQ(Score(), "2950");
  EXPECT_EQ(Interval(), 500);
  for (int tick = 0; tick < 8; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(Interval(), 450);
}

TEST_F(ClockTest, FrameClickScrollsWithoutTouchingTheClock) {
  for (int tick = 0; tick < 3; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  game.controls.Form1.caption = "Left";
  const Game before = game;
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);
  EXPECT_EQ(game.state.TickCount, 3);
  EXPECT_EQ(game.state.SpeedDirection, before.state.SpeedDirection);
  EXPECT_EQ(game.controls.Timer1, before.controls.Timer1);
  EXPECT_EQ(game.controls.Form1.caption, "Left");
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) {
    EXPECT_EQ(game.controls.Label[n].visible, before.controls.Label[n].visible);
  }
  EXPECT_EQ(game.controls.Label[kBottomLevelLabel].caption, "2");
  // The next clock scroll still comes five ticks later.
  for (int tick = 0; tick < 4; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(game.controls.Label[kBottomLevelLabel].caption, "2");
  ASSERT_EQ(ClockTick(game), Outcome::Continue);
  EXPECT_EQ(game.controls.Label[kBottomLevelLabel].caption, "3");
}

TEST_F(ClockTest, EndBroughtByAClockScrollStopsTheTick) {
  for (int tick = 0; tick < 7; ++tick) ASSERT_EQ(ClockTick(game), Outcome::Continue);
  Board(0, 1) = kEndCode;
  const Game before = game;
  EXPECT_EQ(ClockTick(game), Outcome::ProgramEnded);
  EXPECT_EQ(game.controls.Form1.caption, before.controls.Form1.caption);
  EXPECT_EQ(game.controls.Label[kBottomLevelLabel].caption, before.controls.Label[kBottomLevelLabel].caption);
  EXPECT_FALSE(game.controls.Label[kFirstTickBarLabel].visible);
  EXPECT_EQ(Score(), before.controls.Label[kScoreLabel].caption);
}

TEST(FirstFrameClick, ScrollsAppliesColumnZeroAndStartsTheClock) {
  Game game = StartedGame();
  ASSERT_EQ(game.state.Board[0][1], kPlusFifteenCode);  // moves into the bottom-left place
  ASSERT_EQ(Frame1Click(game), Outcome::Continue);
  EXPECT_EQ(game.controls.Label[7].backColour, kHighlightColour);
  EXPECT_TRUE(game.controls.Timer1.enabled);
  EXPECT_EQ(game.state.ScoreGate, kGateClosed);
  EXPECT_EQ(game.controls.Label[kScoreLabel].caption, "1015");
  EXPECT_EQ(game.controls.Label[kBottomLevelLabel].caption, "2");
  ASSERT_EQ(Timer1Tick(game), Outcome::Continue);
  EXPECT_EQ(game.state.TickCount, 1);
  EXPECT_FALSE(game.controls.Label[kLastTickBarLabel].visible);
}

}  // namespace
}  // namespace tavrilo::testing
