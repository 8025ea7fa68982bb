// The navigation limiter at work on a page that reloads itself, in the web
// window hosted in the test's own process. navigation_budget_test.cpp holds
// the budget's own rules.

#include <QTest>
#include <QWebEngineView>
#include <atomic>
#include <memory>

#include "hosted_browser_test.h"
#include "tests/support/web_window_probe.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

namespace {

// A page that gives up by itself when nothing stops it, so that a bound that
// fails costs the machine little.
constexpr int kReloadsBeforeGivingUp = 300;
const char kReloadingPage[] = "<!doctype html><script>location.reload()</script>";
const char kStillPage[] = "<!doctype html><p>still</p>";

}  // namespace

class NavigationLimiterTest : public QObject, HostedPages {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

  // A page that reloads itself at once: ten loads, then the note, and
  // nothing more until the user asks. ">>" then loads as it always does.
  void pageReloadingItselfIsStoppedAfterTenLoads() {
    auto served = std::make_shared<std::atomic<int>>(0);
    server_->SetPage("/reloads/",
                     [served] { return ++*served <= kReloadsBeforeGivingUp ? kReloadingPage : kStillPage; });
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/reloads/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    WebWindow* window = ShownWebWindow();
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kPageTimeoutMs);
    const int loads = server_->Requests("/reloads/");
    QVERIFY2(loads <= 10, qPrintable(QString::number(loads)));
    QTest::qWait(kSettleMs);
    QCOMPARE(server_->Requests("/reloads/"), loads);

    QTest::mouseClick(SiteRootLinkOf(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/"), 1, kPageTimeoutMs);
    QVERIFY(!StoppedPageNoteOf(*window)->isVisible());
    QVERIFY(BrowserOf(*window)->isVisible());
  }
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  return tavrilo::RunHostedBrowserTest<tavrilo::NavigationLimiterTest>(argc, argv);
}

#include "navigation_limiter_test.moc"
