// The real program ends as it should: "End" reached by a click, a move or a
// clock scroll ends it at once with status 0, web window open or not, and
// leaves no process and no file behind; either window outlives the other
// and goes on working, and the program ends when both are closed, whatever
// the web helper says; the closed main window's game is over.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "tests/support/end_plans.h"
#include "tests/support/real_game.h"
#include "ui/web/link/helper_retirement.h"

namespace tavrilo::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPromptExit = 1s;
constexpr auto kLeftBehindWait = 500ms;
constexpr auto kCloseExit = 5s;
constexpr auto kStillRunningAfterClose = 500ms;
constexpr auto kPageTimeout = 20s;
constexpr auto kEarlyMargin = 300ms;
constexpr char kFirstTickTitle[] = "500";
constexpr auto kFirstTickWait = 3s;

enum class Road { Click, Move, ClockScroll };

struct ExitCase {
  Road road;
  bool webWindowOpen;
  const char* name;
};

// Cases go by their names, in test names and in what GoogleTest prints.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

// The fresh HOME the game was given.
std::string HomeOf(const RealGame& game) { return (game.scratch() / "home").string(); }

bool ClickTheFrame(RealGame& game, int clicks) {
  for (int click = 0; click < clicks; ++click) {
    if (!game.ClickFrameSurface(click)) return false;
  }
  return true;
}

// Plays the way to an "End" by the road; returns a moment no later than the
// "End": when the last click or key set out, or when the clock's eighth tick
// is due, so that the time to the exit is never understated.
std::optional<Clock::time_point> PlayTheWayToAnEnd(RealGame& game, Road road) {
  if (!game.RaiseMainWindow()) return {};
  switch (road) {
    case Road::Click: {
      const auto plan = ClickToAnEnd();
      if (!plan) return {};
      const int frameClicksBefore = plan->frameClicks - (plan->column ? 0 : 1);
      if (!ClickTheFrame(game, frameClicksBefore)) return {};
      const Clock::time_point lastClick = Clock::now();
      const bool clicked =
          plan->column ? game.ClickBottomCell(*plan->column) : game.ClickFrameSurface(frameClicksBefore);
      return clicked ? std::optional(lastClick) : std::nullopt;
    }
    case Road::Move: {
      const auto plan = MovesToAnEnd();
      if (!plan || !ClickTheFrame(game, plan->frameClicks) || !game.ClickBottomCell(plan->column)) return {};
      if (!game.desktop().Focus(game.window())) return {};
      Clock::time_point lastKey = Clock::now();
      for (const std::string& key : plan->keys) {
        lastKey = Clock::now();
        if (!game.desktop().Key(key)) return {};
      }
      return lastKey;
    }
    case Road::ClockScroll: {
      const auto plan = ClockScrollToAnEnd();
      if (!plan) return {};
      // The first click applies a cell and starts the clock, soon after it sets out.
      const bool frameFirst = plan->frameClicks > 0;
      const Clock::time_point clockStarted = Clock::now();  // it starts no earlier
      if (!(frameFirst ? game.ClickFrameSurface(0) : game.ClickBottomCell(plan->column))) return {};
      for (int click = 1; click < plan->frameClicks; ++click) {
        if (!game.ClickFrameSurface(click)) return {};
      }
      if (frameFirst && !game.ClickBottomCell(plan->column)) return {};
      const Clock::time_point scroll =
          clockStarted + kClockTicksPerScroll * std::chrono::milliseconds(kStartIntervalMs);
      std::this_thread::sleep_until(scroll - kEarlyMargin);
      if (!game.process().LeaderRuns()) return {};  // ended before its time: not by the clock
      return scroll;
    }
  }
  return {};
}

class EndExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(EndExits, AtOnceWithStatusZeroLeavingNothingBehind) {
  RealGame game;
  ASSERT_EQ(game.Start(), "");
  if (GetParam().webWindowOpen) {
    ASSERT_TRUE(game.OpenWebWindow()) << game.Stderr();
    ASSERT_FALSE(game.process().MembersRunning("tavrilo-web").empty());
    ASSERT_GT(game.process().Members().size(), 2u) << "the browser's processes should be in the game's group";
  }
  const auto endApplied = PlayTheWayToAnEnd(game, GetParam().road);
  ASSERT_TRUE(endApplied) << "the way to an End could not be played";

  const auto status = game.process().WaitForExit(
      std::chrono::duration_cast<std::chrono::milliseconds>(*endApplied - Clock::now()) + kPromptExit);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *endApplied);
  ASSERT_TRUE(status) << "still running " << took.count() << " ms after the End; its stderr:\n"
                      << game.Stderr();
  std::cout << "[ figures  ] " << GetParam().name << ": exited " << took.count() << " ms after the End\n";
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(status) << "; its stderr:\n" << game.Stderr();
  EXPECT_LE(took, Scaled(kPromptExit));
  EXPECT_EQ(game.process().Members(), std::vector<pid_t>{})
      << "every process of the web window is gone by the time the game has ended";
  EXPECT_FALSE(game.desktop().IsWindowNamedShown(kWebWindowTitle));
  EXPECT_EQ(FilesUnder(HomeOf(game)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Roads, EndExits,
                         ::testing::Values(ExitCase{Road::Click, false, "Click"},
                                           ExitCase{Road::Move, false, "Move"},
                                           ExitCase{Road::ClockScroll, false, "ClockScroll"},
                                           ExitCase{Road::Click, true, "ClickWithWebWindow"},
                                           ExitCase{Road::Move, true, "MoveWithWebWindow"},
                                           ExitCase{Road::ClockScroll, true, "ClockScrollWithWebWindow"}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class FirstClosed { MainWindow, WebWindow };

struct CloseCase {
  FirstClosed first;
  const char* name;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ClosingOneWindow : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingOneWindow, TheOtherGoesOnWorkingAndClosingItEndsTheProgram) {
  RealGame game;
  ASSERT_EQ(game.Start(), "");
  const auto web = game.OpenWebWindow();
  ASSERT_TRUE(web) << game.Stderr();
  const bool mainFirst = GetParam().first == FirstClosed::MainWindow;

  ASSERT_TRUE(game.desktop().RequestClose(mainFirst ? game.window() : *web));
  ASSERT_TRUE(
      game.desktop().WaitUntilNoWindowNamed(mainFirst ? kMainWindowTitle : kWebWindowTitle, kCloseExit));
  std::this_thread::sleep_for(Scaled(kStillRunningAfterClose));  // an exit would come by then
  EXPECT_TRUE(game.process().LeaderRuns());
  if (mainFirst) {
    EXPECT_TRUE(game.desktop().IsWindowNamedShown(kWebWindowTitle));
    for (int clicks = 1; clicks <= 2; ++clicks) {
      ASSERT_TRUE(game.ClickSiteRootLabel(*web));
      EXPECT_TRUE(game.pages().WaitForRequests("/", clicks, kPageTimeout)) << "\">>\" loads nothing";
    }
  } else {
    EXPECT_TRUE(AnswersAFirstKey(game));
  }

  ASSERT_TRUE(game.desktop().RequestClose(mainFirst ? *web : game.window()));
  const auto status = game.process().WaitForExit(kCloseExit);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(status) << "; its stderr:\n" << game.Stderr();
  EXPECT_TRUE(game.process().WaitUntilEmpty(kLeftBehindWait));
  EXPECT_EQ(FilesUnder(HomeOf(game)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Orders, ClosingOneWindow,
                         ::testing::Values(CloseCase{FirstClosed::MainWindow, "MainWindowFirst"},
                                           CloseCase{FirstClosed::WebWindow, "WebWindowFirst"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits for the window's title to read title; false at the deadline.
bool WaitForTitle(XDesktop& desktop, const WindowOnScreen& window, const std::string& title,
                  std::chrono::milliseconds timeout) {
  return WaitUntil("the title " + title, timeout, [&] { return desktop.Title(window) == title; });
}

// The closed main window's game is over. Its clock was running, and its
// eighth tick would scroll an "End" under the cursor, ending the program
// and closing the web window under the user.
TEST(ClosingWindows, ClosedMainWindowsClockStopsForGood) {
  const auto plan = ClockScrollToAnEnd();
  ASSERT_TRUE(plan) << "no clock scroll brings an End";
  RealGame game;
  ASSERT_EQ(game.Start(), "");
  const auto web = game.OpenWebWindow();
  ASSERT_TRUE(web) << game.Stderr();
  ASSERT_TRUE(game.RaiseMainWindow());

  const bool frameFirst = plan->frameClicks > 0;
  ASSERT_TRUE(frameFirst ? game.ClickFrameSurface(0) : game.ClickBottomCell(plan->column));
  // The clock started with that click, so the End is due no later than this.
  const Clock::time_point endDue =
      Clock::now() + kClockTicksPerScroll * std::chrono::milliseconds(kStartIntervalMs);
  for (int click = 1; click < plan->frameClicks; ++click) ASSERT_TRUE(game.ClickFrameSurface(click));
  if (frameFirst) {
    ASSERT_TRUE(game.ClickBottomCell(plan->column));
  }
  // Its first tick writes the interval into the title.
  ASSERT_TRUE(WaitForTitle(game.desktop(), game.window(), kFirstTickTitle, kFirstTickWait));

  ASSERT_TRUE(game.desktop().RequestClose(game.window()));
  ASSERT_TRUE(game.desktop().WaitUntilNoWindowNamed(kFirstTickTitle, kCloseExit));
  ASSERT_LT(Clock::now(), endDue) << "the window closed too late to tell";
  const auto untilWellPastTheEnd =
      std::chrono::duration_cast<std::chrono::milliseconds>(endDue - Clock::now()) + kPromptExit;
  const auto ended = game.process().WaitForExit(untilWellPastTheEnd);
  ASSERT_FALSE(ended) << "the closed window's clock scrolled an End: " << DescribeWaitStatus(ended);
  EXPECT_TRUE(game.desktop().IsWindowNamedShown(kWebWindowTitle));

  ASSERT_TRUE(game.desktop().RequestClose(*web));
  const auto status = game.process().WaitForExit(kCloseExit);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(status) << "; its stderr:\n" << game.Stderr();
  EXPECT_TRUE(game.process().WaitUntilEmpty(kLeftBehindWait));
}

// The game follows only the helper's answers to what it asked: a "shown"
// nobody asked for, after the web window was closed, keeps no program
// running once its main window closes.
TEST(ClosingWindows, ProgramEndsWithItsLastWindowWhateverTheHelperSays) {
  RealGame game(WebHelper::ShownUnasked);
  ASSERT_EQ(game.Start(), "");
  ASSERT_TRUE(game.ClickWebLabel());
  ASSERT_TRUE(WaitUntil("the helper to have said its lines", kPageTimeout,
                        [&] { return std::filesystem::exists(game.scratch() / "helper-said"); }));
  ASSERT_TRUE(game.desktop().RequestClose(game.window()));
  const auto status =
      game.process().WaitForExit(std::chrono::milliseconds(web_link::kRetireGraceMs) + kCloseExit);
  EXPECT_TRUE(ExitedWithZero(status))
      << "the game runs on with no window: " << DescribeWaitStatus(status) << "; its stderr:\n"
      << game.Stderr();
  EXPECT_TRUE(game.process().WaitUntilEmpty(kLeftBehindWait));
}

}  // namespace
}  // namespace tavrilo::testing
