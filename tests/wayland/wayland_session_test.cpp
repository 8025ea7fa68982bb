// The real game as a native Wayland client of Weston on its headless
// backend, played with clicks that Weston's seat delivers as a mouse's: the
// game's window must belong to its desktop entry, start the clock on a
// bottom-row click, and end the program on an "End" cell.
//
// Wayland lets no client place its own windows, so Weston puts them where
// it likes: the test asks Weston where they are.

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QPoint>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/scene.h"
#include "tests/support/deadline.h"
#include "tests/support/end_plans.h"
#include "tests/support/process_group.h"
#include "tests/support/weston_server.h"
#include "tests/support/window_titles.h"

namespace tavrilo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kWindowDeadline = 20s;
constexpr auto kWebWindowDeadline = 60s;
constexpr auto kExitDeadline = 10s;
constexpr int kClientWidth = 567;
constexpr int kClientHeight = 240;

// Places in the main window's client area, in pixels: the middle of a
// bottom-row cell, spots of the frame's own surface beside the cells, and
// the "WEB" label.
QPoint BottomCell(int column) { return {206 + 36 * column, 200}; }
// Inside a bottom-row cell's border, clear of its caption.
QPoint BottomCellBackground(int column) { return {191 + 36 * column, 195}; }
// Frame clicks in a row alternate between two spots, too far apart to pair
// up into a double click.
const QPoint kFrameSurfaces[] = {{154, 136}, {154, 186}};
const QPoint kWebLabel{68, 192};

// The client area inside the window's surface: Qt draws the decorations
// that Weston leaves to clients, an equal border left, right and below and
// the title bar above.
std::optional<QPoint> ClientAreaOnDesktop(const WestonWindow& window) {
  const int sides = window.width - kClientWidth;
  if (sides < 0 || sides % 2 != 0) return std::nullopt;
  const int border = sides / 2;
  const int titleBar = window.height - kClientHeight - border;
  if (titleBar < 0) return std::nullopt;
  return QPoint(window.x + border, window.y + titleBar);
}

// A first click on the bottom row after which the game goes on, and the
// title the first tick of the clock then writes.
struct FirstClick {
  int column = 0;
  unsigned backColourBefore = 0;  // 0xRRGGBB
  std::string titleAfterFirstTick;
};

unsigned Rgb(Colour colour) {
  return ((colour & 0xFFU) << 16) | (colour & 0xFF00U) | ((colour >> 16) & 0xFFU);
}
std::optional<FirstClick> AClickThatStartsTheGame() {
  for (int column = 0; column < kColumns; ++column) {
    Game game = StartedGame();
    const Colour before = SceneOf(game).cells[0][column].backColour;
    if (IsSystemColour(before) || before == kHighlightColour) continue;
    if (ClickBottomCell(game, column) != Outcome::Continue) continue;
    if (Tick(game) != Outcome::Continue) continue;
    return FirstClick{column, Rgb(before), SceneOf(game).title};
  }
  return std::nullopt;
}

class WaylandGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(weston_.running()) << weston_.failure();
    ProgramLaunch launch;
    launch.arguments = {TAVRILO_GAME};
    launch.environment = weston_.ClientEnvironment();
    launch.unsetEnvironment = WestonServer::kNotForWaylandClients;
    launch.stderrPath = weston_.runtimeDir() + "/game.err";
    game_ = std::make_unique<ProcessGroup>(launch);
    ASSERT_TRUE(game_->started());
    const auto window = weston_.WaitForWindow(kMainWindowTitle, kWindowDeadline);
    ASSERT_TRUE(window) << "the game showed no window on Wayland\n" << weston_.Log();
    window_ = *window;
    const auto clientArea = ClientAreaOnDesktop(window_);
    ASSERT_TRUE(clientArea) << "a window of " << window_.width << "x" << window_.height;
    clientArea_ = *clientArea;
  }

  void TearDown() override {
    if (HasFailure())
      std::cerr << "--- the game's stderr:\n" << ReadWholeFile(weston_.runtimeDir() + "/game.err");
    game_.reset();
  }

  // Waits up to the deadline for Weston to show this colour there.
  bool WaitForColour(QPoint inClientArea, unsigned rgb, std::chrono::milliseconds deadline) {
    const QPoint onDesktop = clientArea_ + inClientArea;
    return WaitUntil("colour " + std::to_string(rgb) + " on the desktop", deadline,
                     [&] { return weston_.Pixel(onDesktop.x(), onDesktop.y()) == rgb; });
  }

  void Click(QPoint inClientArea) {
    const QPoint onDesktop = clientArea_ + inClientArea;
    ASSERT_TRUE(weston_.Click(onDesktop.x(), onDesktop.y()));
  }

  WestonServer weston_{TAVRILO_WESTON, TAVRILO_WESTON_TEST_INPUT};
  std::unique_ptr<ProcessGroup> game_;
  WestonWindow window_;
  QPoint clientArea_;
};

TEST_F(WaylandGame, TheWindowBelongsToTheGamesDesktopEntry) {
  EXPECT_EQ(window_.appId, TAVRILO_APP_ID);
  EXPECT_GE(window_.width, kClientWidth);
  EXPECT_GE(window_.height, kClientHeight);
}

TEST_F(WaylandGame, ABottomCellClickStartsTheClock) {
  const auto click = AClickThatStartsTheGame();
  ASSERT_TRUE(click) << "every first click ends this game";
  ASSERT_NE(click->titleAfterFirstTick, kMainWindowTitle);
  // Nothing moves until the player acts.
  EXPECT_TRUE(weston_.FindWindow(kMainWindowTitle));
  EXPECT_TRUE(WaitForColour(BottomCellBackground(click->column), click->backColourBefore, kWindowDeadline))
      << "the cell does not show the board's colour";

  Click(BottomCell(click->column));
  EXPECT_TRUE(WaitForColour(BottomCellBackground(click->column), Rgb(kHighlightColour), kWindowDeadline))
      << "the clicked cell is not highlighted";
  EXPECT_TRUE(weston_.WaitForWindow(click->titleAfterFirstTick, kWindowDeadline))
      << "the clock never wrote " << click->titleAfterFirstTick << " into the title";
  EXPECT_TRUE(game_->LeaderRuns());
}

// A first click and a Right press after it that keep the game going, and
// the colours the two cells then show.
struct MoveRight {
  int column = 0;
  unsigned leftBehind = 0;  // 0xRRGGBB
  unsigned entered = 0;
};
std::optional<MoveRight> AMoveRight() {
  for (int column = 0; column < kColumns; ++column) {
    Game game = StartedGame();
    if (ClickBottomCell(game, column) != Outcome::Continue) continue;
    PressKey(game, kVirtualKeyRight);
    const Outcome moved = KeyDown(game);
    ReleaseKey(game, kVirtualKeyRight);
    if (moved != Outcome::Continue) continue;
    const int next = (column + 1) % kColumns;
    const Scene scene = SceneOf(game);
    const Colour leftBehind = scene.cells[0][column].backColour;
    if (IsSystemColour(leftBehind) || leftBehind == kHighlightColour) continue;
    return MoveRight{column, Rgb(leftBehind), Rgb(scene.cells[0][next].backColour)};
  }
  return std::nullopt;
}

TEST_F(WaylandGame, TheRightKeyMovesTheCursor) {
  const auto move = AMoveRight();
  ASSERT_TRUE(move) << "no first click and Right press keep this game going";
  ASSERT_EQ(move->entered, Rgb(kHighlightColour));
  const int next = (move->column + 1) % kColumns;

  // The click also makes the window the active one, which has the keyboard.
  Click(BottomCell(move->column));
  ASSERT_TRUE(WaitForColour(BottomCellBackground(move->column), Rgb(kHighlightColour), kWindowDeadline));
  ASSERT_TRUE(weston_.PressKey(KEY_RIGHT));
  EXPECT_TRUE(WaitForColour(BottomCellBackground(next), move->entered, kWindowDeadline))
      << "the cell to the right is not highlighted";
  EXPECT_TRUE(WaitForColour(BottomCellBackground(move->column), move->leftBehind, kWindowDeadline))
      << "the cell left behind keeps the highlight";
}

TEST_F(WaylandGame, AnEndCellEndsTheProgram) {
  const auto plan = ClickToAnEnd();
  ASSERT_TRUE(plan) << "no clicks end this game";
  for (int click = 0; click < plan->frameClicks; ++click) Click(kFrameSurfaces[click % 2]);
  if (plan->column) Click(BottomCell(*plan->column));

  const auto status = game_->WaitForExit(kExitDeadline);
  ASSERT_TRUE(status) << "the game goes on after " << plan->frameClicks
                      << " frame clicks and a click on column " << plan->column.value_or(-1);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(status);
  EXPECT_TRUE(weston_.WaitUntilNoWindow(kMainWindowTitle, kExitDeadline));
}

#ifdef TAVRILO_WEB_HELPER_BUILT
TEST_F(WaylandGame, TheWebWindowBelongsToTheGamesDesktopEntryToo) {
  Click(kWebLabel);
  const auto webWindow = weston_.WaitForWindow(kWebWindowTitle, kWebWindowDeadline);
  ASSERT_TRUE(webWindow) << "no web window on Wayland";
  EXPECT_EQ(webWindow->appId, TAVRILO_APP_ID);
}
#endif

}  // namespace
}  // namespace tavrilo::testing
