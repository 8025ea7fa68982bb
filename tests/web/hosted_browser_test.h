#pragma once

// What the tests that host the web window in their own process share: they
// run as the helper runs its browser, a QApplication on an X server of the
// test's own, and they serve their pages from a server of their own.

#include <QApplication>
#include <QString>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/support/deadline.h"
#include "tests/support/page_server.h"
#include "tests/support/x_server.h"
#include "ui/web/helper/browser_environment.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/window/web_addresses.h"

namespace tavrilo {

// Stretched for slow builds, like every deadline of the tests.
inline const int kPageTimeoutMs = int(testing::Scaled(std::chrono::seconds(20)).count());
inline const int kSettleMs = int(testing::Scaled(std::chrono::seconds(1)).count());
// A renderer ended with the page gives way to the note within this.
inline const int kNoteShowsMs = int(testing::Scaled(std::chrono::seconds(5)).count());

inline QString QString8(const std::string& text) { return QString::fromStdString(text); }

// The page server and the window host of one test function: made before it
// (init), gone after it (cleanup).
class HostedPages {
 protected:
  void Start() {
    server_ = std::make_unique<testing::PageServer>();
    addresses_ = {QString8(server_->Address("/guide/")), QString8(server_->Address())};
  }
  void Stop() {
    host_.reset();
    server_.reset();
  }

  std::unique_ptr<testing::PageServer> server_;
  WebAddresses addresses_;
  std::unique_ptr<WebWindowHost> host_;
};

// Runs a QtTest object on an X server of its own, in the helper's browser
// environment.
template <class Test>
int RunHostedBrowserTest(int argc, char* argv[]) {
  const testing::XServer server;
  if (!testing::ShowThisProcessOn(server)) return 1;
  PrepareBrowserEnvironment();
  QApplication app(argc, argv);
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace tavrilo
