// The real game and its web window, with real X input. The game is run from
// a folder of its own, beside a stand-in tavrilo-web that notes the
// addresses the game passed and starts the real helper on a local server.
// How the program ends with the web window open is tests/reliability/exits_test.cpp's.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/support/real_game.h"
#include "ui/web/link/build_settings.h"
#include "ui/web/link/helper_retirement.h"
#include "ui/web/site/game_site.h"

namespace tavrilo::testing {
namespace {

constexpr char kWebEngineLibrary[] = "libQt6WebEngine";
constexpr char kQtCoreLibrary[] = "libQt6Core";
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

  void ClickSiteRoot() {
    const auto window = x().FindWindowNamed(kWebWindowTitle);
    ASSERT_TRUE(window);
    ASSERT_TRUE(game_.ClickSiteRootLabel(*window));
  }

  std::optional<WindowOnScreen> OpenWebWindowAndWaitForGuidePage() { return game_.OpenWebWindow(); }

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

// The game's own guide and About page, as a build that names no addresses
// has them: the helper on the game's own arguments, no server asked, on a
// German desktop. The pages paint their light field where the browser sits
// (a page that did not load would not); what they say is
// tests/web/game_site_test.cpp's.
constexpr unsigned kSiteField = 0xE4EFE9;
// A point of the field inside the page's left padding, where no word falls:
// the browser's left edge, then the page's margin and border.
constexpr int kFieldX = 48 + 18, kFieldY = 96 + 300;

bool ShowsTheSitesField(XDesktop& desktop, const WindowOnScreen& window) {
  return WaitUntil("the game's site painted in the web window", 20s, [&] {
    return PixelColourAt(desktop.Pixels(window), window, kFieldX, kFieldY) == kSiteField;
  });
}

TEST(GameWithItsOwnSite, WebAndSiteRootShowTheBuiltInPagesWithNoServer) {
  if (std::string(build_settings::kGuidePageAddress) != kGameSiteGuideAddress ||
      std::string(build_settings::kSiteRootAddress) != kGameSiteAboutAddress)
    GTEST_SKIP() << "this build names addresses of its own";
  RealGame game(WebHelper::OnTheGamesAddresses);
  game.SetEnvironment("LANG", "de_DE.UTF-8");
  game.SetEnvironment("LANGUAGE", "");
  game.SetEnvironment("LC_ALL", "");
  game.SetEnvironment("LC_MESSAGES", "");
  ASSERT_EQ(game.Start(), "");
  ASSERT_TRUE(game.ClickWebLabel());
  const auto window = game.desktop().WaitForWindowNamed(kWebWindowTitle, 20s);
  ASSERT_TRUE(window);
  EXPECT_TRUE(ShowsTheSitesField(game.desktop(), *window)) << game.Stderr();
  EXPECT_EQ(
      ReadWholeFile((game.scratch() / "helper-arguments").string()),
      std::string("--guide-page=") + kGameSiteGuideAddress + "\n--site-root=" + kGameSiteAboutAddress + "\n");

  ASSERT_TRUE(game.ClickSiteRootLabel(*window));
  EXPECT_TRUE(ShowsTheSitesField(game.desktop(), *window));
  ASSERT_TRUE(game.ClickWebLabel());
  EXPECT_TRUE(ShowsTheSitesField(game.desktop(), *window));
  EXPECT_EQ(game.pages().RequestLog(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrilo::testing
