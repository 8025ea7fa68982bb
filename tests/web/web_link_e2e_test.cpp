// The web window as the player meets it: a program that holds the game's web
// window link (the driver), real X input, and a web server of our own.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "tests/web/support/local_http_server.h"
#include "ui/web/link/helper_retirement.h"
#include "tests/web/support/processes.h"
#include "tests/web/support/x_windows.h"
#include "tests/web/support/xvfb_display.h"

namespace tavrilo::test {
namespace {

using namespace std::chrono_literals;

constexpr char kWebWindowTitle[] = "Morvantel Game";
constexpr char kDriverTitle[] = "Web Link Driver";
constexpr char kWebEngineLibrary[] = "libQt6WebEngine";
constexpr char kQtCoreLibrary[] = "libQt6Core";
// Driver buttons and the web window's ">>" label, from their windows' corners.
constexpr int kWebButtonX = 50, kWebButtonY = 22;
constexpr int kEndButtonX = 50, kEndButtonY = 57;
// Clicks in a row alternate between two places on the label, too far apart
// to pair up into a double click.
constexpr int kSiteRootLabelXs[] = {12 + 4, 12 + 16};
constexpr int kSiteRootLabelY = 476 + 10;
// A closed web window's helper stays this long, then needs a moment to go.
constexpr auto kRetired = std::chrono::milliseconds(web_link::kRetireGraceMs) + 5s;

// The game's own lines on stderr; the browser and Qt may add theirs.
int GameLines(const std::string& errors) {
  int count = 0;
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("tavrilo: ", 0) == 0) ++count;
  return count;
}

class WebLinkSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new XvfbDisplay; }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    scratch_ = std::filesystem::temp_directory_path() / ("tavrilo-web-e2e-" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(home());
    x_ = std::make_unique<XWindows>(display_->Name());
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << "--- the program's stderr:\n" << ReadFile(scratch_ / "driver.err");
    if (driver_ > 0) {
      KillGroup(driver_);
      WaitForExit(driver_, 5s);
    }
    std::filesystem::remove_all(scratch_);
  }

  std::filesystem::path home() const { return scratch_ / "home"; }
  std::string DriverErrors() const { return ReadFile(scratch_ / "driver.err"); }

  void StartDriver(const std::string& helper = TAVRILO_WEB_HELPER, std::string guidePage = "") {
    if (guidePage.empty()) guidePage = server_.Address("/guide/");
    Launch launch;
    launch.arguments = {TAVRILO_WEB_LINK_DRIVER, "--helper=" + helper, "--guide-page=" + guidePage,
                        "--site-root=" + server_.Address()};
    launch.setEnvironment = {{"DISPLAY", display_->Name()}, {"HOME", home()}};
    launch.unsetEnvironment = {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
    launch.stdoutPath = scratch_ / "driver.out";
    launch.stderrPath = scratch_ / "driver.err";
    driver_ = StartInOwnGroup(launch);
    driverWindow_ = x_->WaitForShown(kDriverTitle);
    ASSERT_TRUE(driverWindow_) << "the driver's window never showed";
  }

  void ClickWeb() { x_->ClickAt(driverWindow_->x + kWebButtonX, driverWindow_->y + kWebButtonY); }
  void ClickEnd() { x_->ClickAt(driverWindow_->x + kEndButtonX, driverWindow_->y + kEndButtonY); }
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

  std::optional<int> WaitForDriverExit(std::chrono::milliseconds timeout) {
    const auto status = WaitForExit(driver_, timeout);
    if (status) driver_ = -1;
    return status;
  }

  std::vector<pid_t> Helpers() const { return ChildrenOf(driver_); }

  void ExpectDriverMapsNoWebEngine() const {
    ASSERT_TRUE(MapsFileNamed(driver_, kQtCoreLibrary)) << "cannot read the driver's memory map";
    EXPECT_FALSE(MapsFileNamed(driver_, kWebEngineLibrary));
  }

  static inline XvfbDisplay* display_ = nullptr;
  std::filesystem::path scratch_;
  LocalHttpServer server_;
  std::unique_ptr<XWindows> x_;
  int siteRootClicks_ = 0;
  pid_t driver_ = -1;
  std::optional<ShownWindow> driverWindow_;
};

TEST_F(WebLinkSession, FirstWebClickStartsTheHelperAndShowsTheGuidePage) {
  StartDriver();
  EXPECT_TRUE(Helpers().empty());
  EXPECT_FALSE(x_->FindShown(kWebWindowTitle));
  ExpectDriverMapsNoWebEngine();

  const auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->x, 335);
  EXPECT_EQ(window->y, 204);
  EXPECT_EQ(window->width, 722);
  EXPECT_EQ(window->height, 544);
  EXPECT_EQ(server_.RequestCount("/"), 0);

  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);
  EXPECT_TRUE(MapsFileNamed(helpers.front(), kWebEngineLibrary));
  ExpectDriverMapsNoWebEngine();
}

TEST_F(WebLinkSession, SiteRootOnEverySiteRootClickAndGuidePageOnEveryWebClick) {
  StartDriver();
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  for (int clicks = 1; clicks <= 3; ++clicks) {
    ClickSiteRoot();
    EXPECT_TRUE(server_.WaitForRequests("/", clicks)) << "site root click " << clicks;
  }
  for (int webClicks = 2; webClicks <= 3; ++webClicks) {
    ClickWeb();
    EXPECT_TRUE(server_.WaitForRequests("/guide/", webClicks)) << "web click " << webClicks;
  }
  EXPECT_EQ(x_->CountShown(kWebWindowTitle), 1);
  EXPECT_EQ(Helpers().size(), 1u);
}

TEST_F(WebLinkSession, ClosedWebWindowShowsAgainWithTheGuidePage) {
  StartDriver();
  auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  ClickSiteRoot();
  ASSERT_TRUE(server_.WaitForRequests("/", 1));

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  EXPECT_TRUE(WaitUntilNoChildren(driver_, kRetired)) << "a closed web window keeps no browser running";
  EXPECT_TRUE(IsAlive(driver_));

  for (int reopening = 1; reopening <= 2; ++reopening) {
    window = OpenWebWindowAndWaitForGuidePage();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->x, 335);
    EXPECT_EQ(window->y, 204);
    x_->RequestClose(*window);
    ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle)) << "reopening " << reopening;
  }
}

TEST_F(WebLinkSession, WebClickSoonAfterClosingShowsTheWindowAgainInTheSameHelper) {
  StartDriver();
  auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  EXPECT_EQ(Helpers(), helpers);
  EXPECT_EQ(x_->CountShown(kWebWindowTitle), 1);

  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  EXPECT_TRUE(WaitUntilNoChildren(driver_, kRetired)) << "the helper retires after its grace";
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  EXPECT_EQ(Helpers().size(), 1u);
}

TEST_F(WebLinkSession, ProgramOutlivesItsMainWindowUntilTheWebWindowCloses) {
  StartDriver();
  const auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);

  x_->RequestClose(*driverWindow_);
  ASSERT_TRUE(x_->WaitUntilNotShown(kDriverTitle));
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(IsAlive(driver_));
  EXPECT_TRUE(x_->FindShown(kWebWindowTitle));

  x_->RequestClose(*window);
  EXPECT_TRUE(WaitUntilGroupGone(driver_, 10s));
  const auto status = WaitForDriverExit(5s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(WebLinkSession, EndWithTheWebWindowOpenLeavesNoProcessBehind) {
  StartDriver();
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  ASSERT_GT(LivingProcessesInGroup(driver_).size(), 2u) << "the browser's processes should be in the group";

  const pid_t group = driver_;
  ClickEnd();
  EXPECT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle, 3s));
  const auto status = WaitForDriverExit(5s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(LivingProcessesInGroup(group), std::vector<pid_t>{})
      << "every process of the web window is gone by the time the program has ended";
}

TEST_F(WebLinkSession, SessionWritesNothingUnderHome) {
  StartDriver();
  const auto window = OpenWebWindowAndWaitForGuidePage();
  ASSERT_TRUE(window);
  ClickSiteRoot();
  ASSERT_TRUE(server_.WaitForRequests("/", 1));
  x_->RequestClose(*window);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  ClickEnd();
  ASSERT_TRUE(WaitUntilGroupGone(driver_, 5s));

  EXPECT_EQ(FilesUnder(home()), std::vector<std::string>{});
}

TEST_F(WebLinkSession, MissingHelperIsOneLineOnStderrAndTheProgramGoesOn) {
  const std::string missing = (scratch_ / "no-such-dir/tavrilo-web").string();
  StartDriver(missing);
  for (int clicks = 1; clicks <= 2; ++clicks) {
    ClickWeb();
    std::this_thread::sleep_for(300ms);
    const std::string errors = DriverErrors();
    EXPECT_EQ(GameLines(errors), clicks) << errors;
    EXPECT_NE(errors.find(missing), std::string::npos) << errors;
  }
  EXPECT_FALSE(x_->FindShown(kWebWindowTitle));
  ASSERT_TRUE(IsAlive(driver_));

  x_->RequestClose(*driverWindow_);
  EXPECT_TRUE(WaitForDriverExit(5s)) << "with no web window shown, closing the main window ends the program";
}

TEST_F(WebLinkSession, HelperCrashIsOneLineOnStderrAndTheNextWebClickRecovers) {
  StartDriver();
  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  const auto helpers = Helpers();
  ASSERT_EQ(helpers.size(), 1u);

  kill(helpers.front(), SIGKILL);
  ASSERT_TRUE(x_->WaitUntilNotShown(kWebWindowTitle));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(IsAlive(driver_));
  EXPECT_EQ(GameLines(DriverErrors()), 1) << DriverErrors();

  ASSERT_TRUE(OpenWebWindowAndWaitForGuidePage());
  ClickEnd();
  EXPECT_TRUE(WaitUntilGroupGone(driver_, 5s));
}

TEST_F(WebLinkSession, UnreachableGuidePageLeavesWindowAndProgramRunning) {
  StartDriver(TAVRILO_WEB_HELPER, "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/guide/");
  ClickWeb();
  ASSERT_TRUE(x_->WaitForShown(kWebWindowTitle));
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(x_->FindShown(kWebWindowTitle));
  EXPECT_EQ(Helpers().size(), 1u);
  ClickSiteRoot();
  EXPECT_TRUE(server_.WaitForRequests("/", 1)) << "the browser stays usable";
  EXPECT_TRUE(IsAlive(driver_));
}

}  // namespace
}  // namespace tavrilo::test
