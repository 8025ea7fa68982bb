// The real program under faults of its surroundings: the web helper missing,
// crashing at start, unable to take its pipe, crashing or killed while its
// window is open; the guide page unreachable; the X server dying under it;
// the keyboard taken away while an arrow key is held. The game goes on, or
// ends without hanging.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "game/game.h"
#include "tests/support/end_plans.h"
#include "tests/support/real_game.h"

namespace tavrilo::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kFailureSaid = 10s;
constexpr auto kWindowGone = 10s;
constexpr auto kCloseExit = 5s;
constexpr auto kDisplayGoneExit = 5s;
constexpr auto kLeftBehindWait = 10s;
constexpr auto kPageTimeout = 20s;
constexpr auto kTitleSettles = 2s;
constexpr auto kQuietWait = 700ms;
constexpr char kWebHelperName[] = "tavrilo-web";

// Closing the main window with no web window open ends the program.
void ExpectClosingEndsTheProgram(RealGame& game) {
  ASSERT_TRUE(game.desktop().RequestClose(game.window()));
  const auto status = game.process().WaitForExit(kCloseExit);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(status) << "; its stderr:\n" << game.Stderr();
  EXPECT_TRUE(game.process().WaitUntilEmpty(kLeftBehindWait)) << "processes left behind";
}

struct BrokenHelper {
  WebHelper helper;
  const char* said;  // what the game says about it on stderr
  const char* name;
};

// Cases go by their names, in test names and in what GoogleTest prints.
void PrintTo(const BrokenHelper& c, std::ostream* out) { *out << c.name; }

class WebHelperThatNeverShows : public ::testing::TestWithParam<BrokenHelper> {};

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST_P(WebHelperThatNeverShows, LeavesTheGamePlaying) {
  RealGame game(GetParam().helper);
  ASSERT_EQ(game.Start(), "");
  for (int tries = 1; tries <= 2; ++tries) {
    // A second try fails the same way and changes nothing.
    ASSERT_TRUE(game.ClickWebLabel());
    EXPECT_TRUE(WaitUntil("the game to say why the web window failed", kFailureSaid, [&] {
      return Count(game.Stderr(), GetParam().said) == tries;
    })) << game.Stderr();
    EXPECT_FALSE(game.desktop().IsWindowNamedShown(kWebWindowTitle));
    ASSERT_TRUE(game.process().LeaderRuns()) << game.Stderr();
    EXPECT_TRUE(AnswersAFirstKey(game));
  }
  ExpectClosingEndsTheProgram(game);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WebHelperThatNeverShows,
    ::testing::Values(BrokenHelper{WebHelper::Missing, "cannot open: no tavrilo-web at ", "Missing"},
                      BrokenHelper{WebHelper::CrashingAtStart, "crashed", "CrashingAtStart"},
                      // The helper's own line, once a try; the game's follows it.
                      BrokenHelper{WebHelper::WithoutItsPipe,
                                   "tavrilo-web: cannot take the game's pipe: ", "WithoutItsPipe"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Blow {
  int signal;
  const char* name;
};

void PrintTo(const Blow& c, std::ostream* out) { *out << c.name; }

class WebHelperDyingWhileOpen : public ::testing::TestWithParam<Blow> {};

TEST_P(WebHelperDyingWhileOpen, TakesOnlyItsWindowAndTheNextClickBringsItBack) {
  RealGame game;
  ASSERT_EQ(game.Start(), "");
  ASSERT_TRUE(game.OpenWebWindow()) << game.Stderr();
  const std::vector<pid_t> helpers = game.process().MembersRunning(kWebHelperName);
  ASSERT_EQ(helpers.size(), 1u);

  Signal(helpers.front(), GetParam().signal);
  EXPECT_TRUE(game.desktop().WaitUntilNoWindowNamed(kWebWindowTitle, kWindowGone));
  ASSERT_TRUE(game.process().LeaderRuns()) << game.Stderr();
  EXPECT_TRUE(AnswersAFirstKey(game));

  const auto web = game.OpenWebWindow();
  ASSERT_TRUE(web) << "no web window after the helper died; the game's stderr:\n" << game.Stderr();
  ASSERT_TRUE(game.desktop().RequestClose(*web));
  ASSERT_TRUE(game.desktop().WaitUntilNoWindowNamed(kWebWindowTitle, kWindowGone));
  ExpectClosingEndsTheProgram(game);
}

INSTANTIATE_TEST_SUITE_P(Faults, WebHelperDyingWhileOpen,
                         // An abort, not a SIGSEGV: under AddressSanitizer that would be
                         // reported as the helper's own fault.
                         ::testing::Values(Blow{SIGABRT, "Crashing"}, Blow{SIGKILL, "Killed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Faults, UnreachableGuidePageLeavesTheWebWindowAndTheGameWorking) {
  RealGame game(WebHelper::UnreachableGuidePage);
  ASSERT_EQ(game.Start(), "");
  ASSERT_TRUE(game.ClickWebLabel());
  const auto web = game.desktop().WaitForWindowNamed(kWebWindowTitle, kPageTimeout);
  ASSERT_TRUE(web) << game.Stderr();
  EXPECT_TRUE(AnswersAFirstKey(game));
  ASSERT_TRUE(game.ClickSiteRootLabel(*web));
  EXPECT_TRUE(game.pages().WaitForRequests("/", 1, kPageTimeout)) << "\">>\" loads nothing after the error";

  ASSERT_TRUE(game.desktop().RequestClose(*web));
  ASSERT_TRUE(game.desktop().WaitUntilNoWindowNamed(kWebWindowTitle, kWindowGone));
  ExpectClosingEndsTheProgram(game);
}

class DisplayGoingAway : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayGoingAway, EndsTheProgramWithoutHanging) {
  RealGame game;
  // Qt ends a program whose X connection broke with exit(), while the web
  // helper's browser threads still run; one of them may fault on what exit()
  // tears down. That crash on the way out is Qt WebEngine's, and the helper
  // ends either way: with a sanitizer, it is left a plain crash, not a report.
  if (const char* options = std::getenv("ASAN_OPTIONS")) {
    game.SetEnvironment("ASAN_OPTIONS", std::string(options) + ":handle_segv=0");
  }
  ASSERT_EQ(game.Start(), "");
  if (GetParam()) {
    ASSERT_TRUE(game.OpenWebWindow()) << game.Stderr();
  }
  ASSERT_TRUE(AnswersAFirstKey(game));  // the clock runs too

  const Clock::time_point killed = Clock::now();
  game.LoseTheDisplay();
  const auto status = game.process().WaitForExit(kDisplayGoneExit);
  ASSERT_TRUE(status) << "the game hangs without its display";
  EXPECT_TRUE(WIFEXITED(*status)) << "the game crashed without its display: " << DescribeWaitStatus(*status);
  std::cout << "[ figures  ] display gone" << (GetParam() ? " with the web window" : "") << ": the game "
            << DescribeWaitStatus(*status) << " after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed).count()
            << " ms\n";
  EXPECT_TRUE(game.process().WaitUntilEmpty(kLeftBehindWait)) << "processes left behind";
}

INSTANTIATE_TEST_SUITE_P(Faults, DisplayGoingAway, ::testing::Values(false, true), [](const auto& info) {
  return std::string(info.param ? "WithWebWindow" : "Alone");
});

// The first key, and this many repeats of it while it is held, keep the
// game going for two clock scrolls.
std::optional<std::string> KeySafeToHold(int presses) {
  for (const char* key : {"Left", "Right"}) {
    const int virtualKey = std::string(key) == "Left" ? kVirtualKeyLeft : kVirtualKeyRight;
    Game game = StartedGame();
    bool going = true;
    PressKey(game, virtualKey);
    for (int press = 0; press < presses && going; ++press) going = KeyDown(game) == Outcome::Continue;
    ReleaseKey(game, virtualKey);
    for (int tick = 0; tick < 2 * kClockTicksPerScroll && going; ++tick)
      going = Tick(game) == Outcome::Continue;
    if (going) return key;
  }
  return std::nullopt;
}

// The keyboard goes to the web window while an arrow key is held, and the
// key comes up there: back in the game, another key must not move anything.
TEST(Faults, KeyboardTakenAwayWithAnArrowHeldLeavesNoKeyStuck) {
  constexpr int kMostRepeats = 12;  // if the machine is slow enough for the key to repeat
  const auto key = KeySafeToHold(kMostRepeats + 2);
  ASSERT_TRUE(key);
  RealGame game;
  ASSERT_EQ(game.Start(), "");
  const auto web = game.OpenWebWindow();
  ASSERT_TRUE(web) << game.Stderr();
  ASSERT_TRUE(game.RaiseMainWindow());
  ASSERT_TRUE(game.desktop().Focus(game.window()));

  XDesktop& desktop = game.desktop();
  const int titlesWhileHeld = desktop.TitleChangesDuring(
      game.window(),
      [&] {
        desktop.KeyDown(*key);
        desktop.Focus(*web);
        desktop.KeyUp(*key);
      },
      kQuietWait);
  EXPECT_GT(titlesWhileHeld, 0) << "the held key did not reach the game";
  ASSERT_TRUE(desktop.Focus(game.window()));
  // The title shows the key until the next tick writes the pace there.
  ASSERT_TRUE(WaitUntil("the title to show the pace, 500", kTitleSettles, [&] {
    return desktop.Title(game.window()) == "500";
  })) << desktop.Title(game.window());

  EXPECT_EQ(desktop.TitleChangesDuring(
                game.window(), [&] { desktop.Key("a"); }, Scaled(kQuietWait)),
            0)
      << "a key with no arrow held moved the cursor: the arrow stayed down";
  EXPECT_TRUE(desktop.TitleChangesAfter(
      game.window(), [&] { desktop.Key(*key); }, kQuietWait))
      << "the arrow key itself no longer reaches the game";
  EXPECT_TRUE(game.process().LeaderRuns());
}

}  // namespace
}  // namespace tavrilo::testing
