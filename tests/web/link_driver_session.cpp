#include "link_driver_session.h"

#include <unistd.h>

#include <iostream>

#include "tests/support/window_titles.h"

namespace tavrilo::testing {

namespace {

constexpr int kWebButtonX = 50, kWebButtonY = 22;
constexpr int kEndButtonX = 50, kEndButtonY = 57;

}  // namespace

void LinkDriverSession::SetUpTestSuite() { x_server_ = new XServer; }

void LinkDriverSession::TearDownTestSuite() {
  delete x_server_;
  x_server_ = nullptr;
}

void LinkDriverSession::SetUp() {
  ASSERT_TRUE(x_server_->running()) << x_server_->failure();
  scratch_ = std::filesystem::temp_directory_path() / ("tavrilo-link-session-" + std::to_string(getpid()));
  std::filesystem::remove_all(scratch_);
  std::filesystem::create_directories(home());
  x_ = std::make_unique<XDesktop>(x_server_->display());
}

void LinkDriverSession::TearDown() {
  if (HasFailure()) std::cerr << "--- the program's stderr:\n" << DriverErrors();
  driver_.reset();
  std::filesystem::remove_all(scratch_);
}

std::string LinkDriverSession::DriverErrors() const { return ReadWholeFile(scratch_ / "driver.err"); }

void LinkDriverSession::StartDriver(const std::string& helper, std::string guidePage,
                                    const std::map<std::string, std::string>& environment) {
  if (guidePage.empty()) guidePage = server_.Address("/guide/");
  ProgramLaunch launch;
  launch.arguments = {TAVRILO_WEB_LINK_DRIVER, "--helper=" + helper, "--guide-page=" + guidePage,
                      "--site-root=" + server_.Address()};
  launch.environment = x_server_->ProgramEnvironment();
  launch.environment["HOME"] = home();
  for (const auto& [name, value] : environment) launch.environment[name] = value;
  launch.unsetEnvironment = {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
  launch.stdoutPath = scratch_ / "driver.out";
  launch.stderrPath = scratch_ / "driver.err";
  driver_ = std::make_unique<ProcessGroup>(launch);
  driverWindow_ = x_->WaitForWindowNamed(kDriverTitle);
  ASSERT_TRUE(driverWindow_) << "the driver's window never showed";
}

void LinkDriverSession::ClickWeb() {
  x_->ClickAt(driverWindow_->x + kWebButtonX, driverWindow_->y + kWebButtonY);
}

void LinkDriverSession::ClickEnd() {
  x_->ClickAt(driverWindow_->x + kEndButtonX, driverWindow_->y + kEndButtonY);
}

std::optional<WindowOnScreen> LinkDriverSession::OpenWebWindow() {
  const int guideRequests = server_.Requests("/guide/");
  ClickWeb();
  auto window = x_->WaitForWindowNamed(kWebWindowTitle);
  EXPECT_TRUE(server_.WaitForRequests("/guide/", guideRequests + 1));
  return window;
}

}  // namespace tavrilo::testing
