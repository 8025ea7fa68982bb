// The real game and its web window, with real X input. The game is run from
// a folder of its own, beside a stand-in tavrilo-web that notes the
// addresses the game passed and starts the real helper on a local server.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "game/game.h"
#include "tests/support/end_plans.h"
#include "tests/support/real_game.h"
#include "ui/web/link/build_settings.h"
#include "ui/web/link/helper_retirement.h"

namespace tavrilo::testing {
namespace {

constexpr char kWebEngineLibrary[] = "libQt6WebEngine";
constexpr char kQtCoreLibrary[] = "libQt6Core";
constexpr auto kQuietWait = 500ms;
constexpr auto kRepaint = 5s;

class GameWithWebWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cerr << "--- the game's stderr:\n" << game_.Stderr();
  }

  void StartGame() {
    ASSERT_EQ(game_.Start(), "");
    gameWindow_ = game_.window();
  }

  pid_t game() { return game_.process().leader(); }
  XDesktop& x() { return game_.desktop(); }
  PageServer& server() { return game_.pages(); }
  std::string home() const { return (game_.scratch() / "home").string(); }

  void ClickSiteRoot() {
    const auto window = x().FindWindowNamed(kWebWindowTitle);
    ASSERT_TRUE(window);
    ASSERT_TRUE(game_.ClickSiteRootLabel(*window));
  }

  std::optional<WindowOnScreen> OpenWebWindowAndWaitForGuidePage() { return game_.OpenWebWindow(); }

  // Clicks apart in place, so that none pair up into a double click.
  void PlayTheWayToAnEnd() {
    const std::optional<ClickPlan> plan = ClickToAnEnd();
    ASSERT_TRUE(plan) << "no clicks on the board reach an End cell";
    for (int click = 0; click < plan->frameClicks; ++click) game_.ClickFrameSurface(click);
    if (plan->column) game_.ClickBottomCell(*plan->column);
  }

  void ExpectGameMapsNoWebEngine() {
    ASSERT_TRUE(MapsFileNamed(game(), kQtCoreLibrary)) << "cannot read the game's memory map";
    EXPECT_FALSE(MapsFileNamed(game(), kWebEngineLibrary));
  }

  RealGame game_;
  WindowOnScreen gameWindow_;
};

TEST_F(GameWithWebWindow, WebWindowComesAndGoesWhileTheGameStandsStill) {
  StartGame();
  const std::string titleBefore = x().Title(gameWindow_);
  const std::string pixelsBefore = x().Pixels(gameWindow_);
  ASSERT_FALSE(pixelsBefore.empty());
  EXPECT_TRUE(game_.process().Children().empty());
  EXPECT_FALSE(x().FindWindowNamed(kWebWindowTitle));
  ExpectGameMapsNoWebEngine();

  auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->x, 335);
  EXPECT_EQ(window->y, 204);
  EXPECT_EQ(ReadWholeFile((game_.scratch() / "helper-arguments").string()),
            std::string("--guide-page=") + build_settings::kGuidePageAddress +
                "\n--site-root=" + build_settings::kSiteRootAddress + "\n");
  for (int clicks = 1; clicks <= 2; ++clicks) {
    ClickSiteRoot();
    EXPECT_TRUE(server().WaitForRequests("/", clicks));
  }
  game_.ClickWebLabel();
  EXPECT_TRUE(server().WaitForRequests("/guide/", 2));

  x().RequestClose(*window);
  ASSERT_TRUE(x().WaitUntilNoWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(game_.process().WaitUntilNoChildren(std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s))
      << "a closed web window keeps no browser running";
  ASSERT_TRUE(game_.process().LeaderRuns());
  window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(game_.process().Children().size(), 1u);
  x().RequestClose(*window);
  ASSERT_TRUE(x().WaitUntilNoWindowNamed(kWebWindowTitle));

  // Uncovered, the game repaints what it showed before.
  EXPECT_TRUE(WaitUntil("the game's window to show what it showed before", kRepaint, [&] {
    return x().Pixels(gameWindow_) == pixelsBefore;
  })) << "the game's window changed";
  EXPECT_EQ(x().Title(gameWindow_), titleBefore);
  ExpectGameMapsNoWebEngine();
}

TEST_F(GameWithWebWindow, EndCellClosesBothWindowsAndLeavesNothingBehind) {
  StartGame();
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  ASSERT_GT(game_.process().Members().size(), 2u) << "the browser's processes should be in the game's group";

  PlayTheWayToAnEnd();
  EXPECT_TRUE(x().WaitUntilNoWindowNamed(kWebWindowTitle, 3s));
  const auto status = game_.process().WaitForExit();
  ASSERT_TRUE(status) << "the game did not end on the End cell";
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(*status);
  EXPECT_EQ(game_.process().Members(), std::vector<pid_t>{})
      << "every process of the web window is gone by the time the game has ended";
  EXPECT_EQ(FilesUnder(home()), std::vector<std::string>{});
}

TEST_F(GameWithWebWindow, ProgramOutlivesTheMainWindowUntilTheWebWindowCloses) {
  StartGame();
  const auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);

  x().RequestClose(gameWindow_);
  ASSERT_TRUE(x().WaitUntilNoWindowNamed(kMainWindowTitle));
  std::this_thread::sleep_for(Scaled(kQuietWait));  // an exit would come by then
  EXPECT_TRUE(game_.process().LeaderRuns());
  EXPECT_TRUE(x().FindWindowNamed(kWebWindowTitle));

  x().RequestClose(*window);
  EXPECT_TRUE(game_.process().WaitUntilEmpty());
  const auto status = game_.process().WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(*status);
  EXPECT_EQ(FilesUnder(home()), std::vector<std::string>{});
}

// The game follows only the helper's answers to what it asked: a "shown"
// nobody asked for, after the web window was closed, keeps no program
// running once its main window closes.
TEST(GameWithAHelperThatSaysTooMuch, EndsWhenItsLastWindowCloses) {
  RealGame game(WebHelper::ShownUnasked);
  ASSERT_EQ(game.Start(), "");
  ASSERT_TRUE(game.ClickWebLabel());
  ASSERT_TRUE(WaitUntil("the helper to have said its lines", 10s,
                        [&] { return std::filesystem::exists(game.scratch() / "helper-said"); }));
  ASSERT_TRUE(game.desktop().RequestClose(game.window()));
  const auto status = game.process().WaitForExit(std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s);
  ASSERT_TRUE(status) << "the game runs on with no window: " << game.Stderr();
  EXPECT_TRUE(ExitedWithZero(status)) << DescribeWaitStatus(*status);
  EXPECT_TRUE(game.process().WaitUntilEmpty());
}

}  // namespace
}  // namespace tavrilo::testing
