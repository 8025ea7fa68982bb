// The web window as the player meets it: a program that holds the game's web
// window link (the driver), real X input, and a web server of our own. How
// the real game ends with its web window open, and which window outlives the
// other, is tests/reliability/exits_test.cpp's.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "link_driver_session.h"
#include "tests/support/deadline.h"
#include "tests/support/window_titles.h"
#include "ui/web/link/helper_retirement.h"

namespace tavrilo::testing {
namespace {

constexpr char kWebEngineLibrary[] = "libQt6WebEngine";
constexpr char kQtCoreLibrary[] = "libQt6Core";
// The web window's ">>" label, from the window's corner. Clicks in a row
// alternate between two places on it, too far apart to pair up into a
// double click.
constexpr int kSiteRootLabelXs[] = {12 + 4, 12 + 16};
constexpr int kSiteRootLabelY = 476 + 10;
// A closed web window's helper stays this long, then needs a moment to go.
constexpr auto kRetired = std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s;
constexpr auto kErrorLineSaid = 10s;

// The game's own lines on stderr; the browser and Qt may add theirs.
int GameLines(const std::string& errors) {
  int count = 0;
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("tavrilo: ", 0) == 0) ++count;
  return count;
}

class WebLinkSession : public LinkDriverSession {
 protected:
  void ClickSiteRoot() {
    const auto window = x_->FindWindowNamed(kWebWindowTitle);
    ASSERT_TRUE(window);
    x_->ClickAt(window->x + kSiteRootLabelXs[siteRootClicks_++ % 2], window->y + kSiteRootLabelY);
  }

  std::vector<pid_t> Helpers() const { return driver_->Children(); }

  void ExpectDriverMapsNoWebEngine() const {
    ASSERT_TRUE(MapsFileNamed(driver(), kQtCoreLibrary)) << "cannot read the driver's memory map";
    EXPECT_FALSE(MapsFileNamed(driver(), kWebEngineLibrary));
  }

  int siteRootClicks_ = 0;
};

TEST_F(WebLinkSession, FirstWebClickStartsTheHelperAndShowsTheGuidePage) {
  StartDriver();
  EXPECT_TRUE(Helpers().empty());
  EXPECT_FALSE(x_->FindWindowNamed(kWebWindowTitle));
  ExpectDriverMapsNoWebEngine();

  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->x, 335);
  EXPECT_EQ(window->y, 204);
  EXPECT_EQ(window->width, 722);
  EXPECT_EQ(window->height, 544);
  EXPECT_EQ(server_.Requests("/"), 0);

  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);
  EXPECT_TRUE(MapsFileNamed(helpers.front(), kWebEngineLibrary));
  ExpectDriverMapsNoWebEngine();
}

TEST_F(WebLinkSession, SiteRootOnEverySiteRootClickAndGuidePageOnEveryWebClick) {
  StartDriver();
  ASSERT_TRUE(OpenWebWindow());
  for (int clicks = 1; clicks <= 3; ++clicks) {
    ClickSiteRoot();
    EXPECT_TRUE(server_.WaitForRequests("/", clicks)) << "site root click " << clicks;
  }
  for (int webClicks = 2; webClicks <= 3; ++webClicks) {
    ClickWeb();
    EXPECT_TRUE(server_.WaitForRequests("/guide/", webClicks)) << "web click " << webClicks;
  }
  EXPECT_EQ(x_->CountWindowsNamed(kWebWindowTitle), 1);
  EXPECT_EQ(Helpers().size(), 1u);
}

TEST_F(WebLinkSession, ClosedWebWindowShowsAgainWithTheGuidePage) {
  StartDriver();
  auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ClickSiteRoot();
  ASSERT_TRUE(server_.WaitForRequests("/", 1));

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(driver_->WaitUntilNoChildren(kRetired)) << "a closed web window keeps no browser running";
  EXPECT_TRUE(driver_->LeaderRuns());

  for (int reopening = 1; reopening <= 2; ++reopening) {
    window = OpenWebWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->x, 335);
    EXPECT_EQ(window->y, 204);
    x_->RequestClose(*window);
    ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle)) << "reopening " << reopening;
  }
}

TEST_F(WebLinkSession, WebClickSoonAfterClosingShowsTheWindowAgainInTheSameHelper) {
  StartDriver();
  auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  window = OpenWebWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(Helpers(), helpers);
  EXPECT_EQ(x_->CountWindowsNamed(kWebWindowTitle), 1);

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(driver_->WaitUntilNoChildren(kRetired)) << "the helper retires after its grace";
  ASSERT_TRUE(OpenWebWindow());
  EXPECT_EQ(Helpers().size(), 1u);
}

TEST_F(WebLinkSession, SessionWritesNothingUnderHome) {
  StartDriver();
  const auto window = OpenWebWindow();
  ASSERT_TRUE(window);
  ClickSiteRoot();
  ASSERT_TRUE(server_.WaitForRequests("/", 1));
  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  ASSERT_TRUE(OpenWebWindow());
  ClickEnd();
  ASSERT_TRUE(driver_->WaitUntilEmpty());

  EXPECT_EQ(FilesUnder(home().string()), std::vector<std::string>{});
}

TEST_F(WebLinkSession, MissingHelperIsOneLineOnStderrAndTheProgramGoesOn) {
  const std::string missing = (scratch_ / "no-such-dir/tavrilo-web").string();
  StartDriver(missing);
  for (int clicks = 1; clicks <= 2; ++clicks) {
    ClickWeb();
    EXPECT_TRUE(WaitUntil("the program's line about the missing helper", kErrorLineSaid,
                          [&] { return GameLines(DriverErrors()) >= clicks; }));
    const std::string errors = DriverErrors();
    EXPECT_EQ(GameLines(errors), clicks) << errors;
    EXPECT_NE(errors.find(missing), std::string::npos) << errors;
  }
  EXPECT_FALSE(x_->FindWindowNamed(kWebWindowTitle));
  ASSERT_TRUE(driver_->LeaderRuns());

  x_->RequestClose(*driverWindow_);
  EXPECT_TRUE(driver_->WaitForExit()) << "with no web window shown, closing the main window ends the program";
}

TEST_F(WebLinkSession, HelperCrashIsOneLineOnStderrAndTheNextWebClickRecovers) {
  StartDriver();
  ASSERT_TRUE(OpenWebWindow());
  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);

  kill(helpers.front(), SIGKILL);
  ASSERT_TRUE(x_->WaitUntilNoWindowNamed(kWebWindowTitle));
  EXPECT_TRUE(WaitUntil("the program's line about the crash", kErrorLineSaid,
                        [&] { return GameLines(DriverErrors()) >= 1; }));
  ASSERT_TRUE(driver_->LeaderRuns());
  EXPECT_EQ(GameLines(DriverErrors()), 1) << DriverErrors();

  ASSERT_TRUE(OpenWebWindow());
  ClickEnd();
  EXPECT_TRUE(driver_->WaitUntilEmpty());
}

TEST_F(WebLinkSession, UnreachableGuidePageLeavesWindowAndProgramRunning) {
  StartDriver(TAVRILO_WEB_HELPER, UnreachableAddress("/guide/"));
  ClickWeb();
  ASSERT_TRUE(x_->WaitForWindowNamed(kWebWindowTitle));
  std::this_thread::sleep_for(Scaled(1s));  // the failed load would take the window by then
  EXPECT_TRUE(x_->FindWindowNamed(kWebWindowTitle));
  EXPECT_EQ(Helpers().size(), 1u);
  ClickSiteRoot();
  EXPECT_TRUE(server_.WaitForRequests("/", 1)) << "the browser stays usable";
  EXPECT_TRUE(driver_->LeaderRuns());
}

}  // namespace
}  // namespace tavrilo::testing
