// The real game and its web window, with real X input. The game is run from
// a folder of its own, beside a stand-in tavrilo-web that notes the
// addresses the game passed and starts the real helper on a local server.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "game/game.h"
#include "tests/web/support/local_http_server.h"
#include "tests/web/support/processes.h"
#include "tests/web/support/x_windows.h"
#include "tests/web/support/xvfb_display.h"
#include "ui/web/link/helper_retirement.h"

namespace tavrilo::test {
namespace {

using namespace std::chrono_literals;

constexpr char kWebWindowTitle[] = "Morvantel Game";
constexpr char kWebEngineLibrary[] = "libQt6WebEngine";
constexpr char kQtCoreLibrary[] = "libQt6Core";

// Places in the main window's client area, in pixels.
constexpr int kWebLabelXs[] = {48 + 12, 48 + 28};
constexpr int kWebLabelY = 184 + 8;
constexpr int kFrameLeft = 144, kFrameTop = 96;
constexpr int kBareFrameX = 10, kBareFrameYs[] = {40, 90};  // left of the grid
constexpr int kBottomCellLeft = 44, kBottomCellTop = 96, kCellPitch = 36, kCellCentre = 18;
constexpr int kCellCentreY = 8;
// Clicks in a row alternate between two places on the label, too far apart
// to pair up into a double click.
constexpr int kSiteRootLabelXs[] = {12 + 4, 12 + 16};
constexpr int kSiteRootLabelY = 476 + 10;
constexpr int kMaxScrollsToAnEnd = 200;

// Clicks on the board, found with the game itself, that reach an "End" cell.
struct EndPlan {
  int frameClicks = 0;
  std::optional<int> bottomCell;
};

EndPlan PlanTheWayToAnEnd() {
  Game game = StartedGame();
  for (int frameClicks = 0; frameClicks < kMaxScrollsToAnEnd; ++frameClicks) {
    for (int column = 0; column < 8; ++column) {
      Game trial = game;
      if (BottomCellClick(trial, column) == Outcome::ProgramEnded) return {frameClicks, column};
    }
    if (Frame1Click(game) == Outcome::ProgramEnded) return {frameClicks + 1, std::nullopt};
  }
  throw std::runtime_error("no End cell within reach");
}

class GameWithWebWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new XvfbDisplay; }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    scratch_ = std::filesystem::temp_directory_path() / ("tavrilo-web-game-" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_ / "home");
    std::filesystem::create_directories(scratch_ / "game");
    std::filesystem::copy_file(TAVRILO_GAME, scratch_ / "game/tavrilo",
                               std::filesystem::copy_options::overwrite_existing);
    WriteHelperStandIn();
    x_ = std::make_unique<XWindows>(display_->Name());
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << "--- the program's stderr:\n" << ReadFile(scratch_ / "game.err");
    if (game_ > 0) {
      KillGroup(game_);
      WaitForExit(game_, 5s);
    }
    std::filesystem::remove_all(scratch_);
  }

  void WriteHelperStandIn() {
    const auto path = scratch_ / "game/tavrilo-web";
    std::ofstream script(path);
    script << "#!/bin/sh\n"
           << "printf '%s\\n' \"$@\" > '" << (scratch_ / "helper-arguments").string() << "'\n"
           << "exec '" << TAVRILO_WEB_HELPER << "' '--guide-page=" << server_.Address("/guide/")
           << "' '--site-root=" << server_.Address() << "'\n";
    script.close();
    chmod(path.c_str(), 0755);
  }

  void StartGame() {
    Launch launch;
    launch.arguments = {(scratch_ / "game/tavrilo").string()};
    launch.setEnvironment = {{"DISPLAY", display_->Name()}, {"HOME", (scratch_ / "home").string()}};
    launch.unsetEnvironment = {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
    launch.stderrPath = scratch_ / "game.err";
    game_ = StartInOwnGroup(launch);
    gameWindow_ = x_->WaitForShownOfProcess(game_);
    ASSERT_TRUE(gameWindow_) << "the game's window never showed";
    std::this_thread::sleep_for(300ms);  // let it paint
  }

  void ClickInGame(int x, int y) { x_->ClickAt(gameWindow_->x + x, gameWindow_->y + y); }
  void ClickWeb() { ClickInGame(kWebLabelXs[webClicks_++ % 2], kWebLabelY); }
  void ClickSiteRoot() {
    const auto window = x_->FindShown(kWebWindowTitle);
    ASSERT_TRUE(window);
    x_->ClickAt(window->x + kSiteRootLabelXs[siteRootClicks_++ % 2], window->y + kSiteRootLabelY);
  }

  std::optional<ShownWindow> OpenWebWindowAndWaitForGuidePage() {
    const int guideRequests = server_.RequestCount("/guide/");
    ClickWeb();
    auto window = x_->WaitForShown(kWebWindowTitle);
    EXPECT_TRUE(server_.WaitForRequests("/guide/", guideRequests + 1));
    return window;
  }

  // Clicks apart in place, so that none pair up into a double click.
  void PlayTheWayToAnEnd() {
    const EndPlan plan = PlanTheWayToAnEnd();
    for (int click = 0; click < plan.frameClicks; ++click)
      ClickInGame(kFrameLeft + kBareFrameX, kFrameTop + kBareFrameYs[click % 2]);
    if (plan.bottomCell)
      ClickInGame(kFrameLeft + kBottomCellLeft + kCellPitch * *plan.bottomCell + kCellCentre,
                  kFrameTop + kBottomCellTop + kCellCentreY);
  }

  void ExpectGameMapsNoWebEngine() const {
    ASSERT_TRUE(MapsFileNamed(game_, kQtCoreLibrary)) << "cannot read the game's memory map";
    EXPECT_FALSE(MapsFileNamed(game_, kWebEngineLibrary));
  }

  std::optional<int> WaitForGameExit(std::chrono::milliseconds timeout) {
    const auto status = WaitForExit(game_, timeout);
    if (status) game_ = -1;
    return status;
  }

  static inline XvfbDisplay* display_ = nullptr;
  std::filesystem::path scratch_;
  LocalHttpServer server_;
  std::unique_ptr<XWindows> x_;
  int siteRootClicks_ = 0;
  int webClicks_ = 0;
  pid_t game_ = -1;
  std::optional<ShownWindow> gameWindow_;
};

TEST_F(GameWithWebWindow, WebWindowComesAndGoesWhileTheGameStandsStill) {
  StartGame();
  const std::string titleBefore = x_->Title(*gameWindow_);
  const std::string pixelsBefore = x_->Pixels(*gameWindow_);
  ASSERT_FALSE(pixelsBefore.empty());
  EXPECT_TRUE(ChildrenOf(game_).empty());
  EXPECT_FALSE(x_->FindShown(kWebWindowTitle));
  ExpectGameMapsNoWebEngine();

  auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->x, 335);
  EXPECT_EQ(window->y, 204);
  EXPECT_EQ(ReadFile(scratch_ / "helper-arguments"),
            "--guide-page=" TAVRILO_GUIDE_PAGE_ADDRESS "\n--site-root=" TAVRILO_SITE_ROOT_ADDRESS "\n");
  for (int clicks = 1; clicks <= 2; ++clicks) {
    ClickSiteRoot();
    EXPECT_TRUE(server_.WaitForRequests("/", clicks));
  }
  ClickWeb();
  EXPECT_TRUE(server_.WaitForRequests("/guide/", 2));

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  EXPECT_TRUE(WaitUntilNoChildren(game_, std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s))
      << "a closed web window keeps no browser running";
  ASSERT_TRUE(IsAlive(game_));
  window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(ChildrenOf(game_).size(), 1u);
  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));

  std::this_thread::sleep_for(300ms);  // uncovered, the game repaints
  EXPECT_EQ(x_->Title(*gameWindow_), titleBefore);
  EXPECT_TRUE(x_->Pixels(*gameWindow_) == pixelsBefore) << "the game's window changed";
  ExpectGameMapsNoWebEngine();
}

TEST_F(GameWithWebWindow, EndCellClosesBothWindowsAndLeavesNothingBehind) {
  StartGame();
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  ASSERT_GT(LivingProcessesInGroup(game_).size(), 2u)
      << "the browser's processes should be in the game's group";

  const pid_t group = game_;
  PlayTheWayToAnEnd();
  EXPECT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle, 3s));
  const auto status = WaitForGameExit(5s);
  ASSERT_TRUE(status) << "the game did not end on the End cell";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(LivingProcessesInGroup(group), std::vector<pid_t>{})
      << "every process of the web window is gone by the time the game has ended";
  EXPECT_EQ(FilesUnder(scratch_ / "home"), std::vector<std::string>{});
}

TEST_F(GameWithWebWindow, ProgramOutlivesTheMainWindowUntilTheWebWindowCloses) {
  StartGame();
  const auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);

  x_->RequestClose(*gameWindow_);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(IsAlive(game_));
  EXPECT_TRUE(x_->FindShown(kWebWindowTitle));

  x_->RequestClose(*window);
  EXPECT_TRUE(WaitUntilGroupGone(game_, 10s));
  const auto status = WaitForGameExit(5s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(FilesUnder(scratch_ / "home"), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrilo::test
