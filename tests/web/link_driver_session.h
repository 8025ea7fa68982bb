#pragma once

// A session of the web link driver, the stand-in for the game that holds the
// web window link the way the game does: an X server for the test suite, a
// web server and a fresh HOME for each test, the driver in a process group
// of its own, and clicks on the driver's buttons.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/page_server.h"
#include "tests/support/process_group.h"
#include "tests/support/x_desktop.h"
#include "tests/support/x_server.h"

namespace tavrilo::testing {

inline constexpr char kDriverTitle[] = "Web Link Driver";

class LinkDriverSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;  // shows the driver's stderr when the test failed

  std::filesystem::path home() const { return scratch_ / "home"; }
  std::string DriverErrors() const;

  // The driver with this helper and guide page (by default the real helper
  // and the page server's /guide/), the environment on top of the display's;
  // returns once its window shows.
  void StartDriver(const std::string& helper = TAVRILO_WEB_HELPER, std::string guidePage = "",
                   const std::map<std::string, std::string>& environment = {});
  pid_t driver() const { return driver_->leader(); }

  void ClickWeb();
  void ClickEnd();
  // Clicks "WEB" and waits for the web window and one more request for the
  // guide page.
  std::optional<WindowOnScreen> OpenWebWindow();

  static inline XServer* x_server_ = nullptr;
  std::filesystem::path scratch_;
  PageServer server_;
  std::unique_ptr<XDesktop> x_;
  std::unique_ptr<ProcessGroup> driver_;
  std::optional<WindowOnScreen> driverWindow_;
};

}  // namespace tavrilo::testing
