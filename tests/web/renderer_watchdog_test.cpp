// The renderer watchdog at work on pages that fight it, in the web window
// hosted in the test's own process: a renderer over its budget is ended, and
// the note takes its page's place. renderer_budget_test.cpp holds the budget's
// own rules.

#include "ui/web/page_bounds/renderer_watchdog.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <string>

#include "hosted_browser_test.h"
#include "tests/support/web_window_probe.h"
#include "ui/common/process/process.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

namespace {

// Workers that keep cores busy for 40 s, so that a bound that fails costs
// the machine little.
std::string BusyPage(int workers) {
  return "<!doctype html><script>fetch('/busy');"
         "const busy = 'const end = Date.now() + 40000; while (Date.now() < end) {}';"
         "for (let i = 0; i < " +
         std::to_string(workers) + "; ++i) new Worker(URL.createObjectURL(new Blob([busy])));</script>";
}
// A core for 10 s, and a look or two more.
const int kBusyStoppedMs = int(testing::Scaled(std::chrono::seconds(25)).count());

}  // namespace

class RendererWatchdogTest : public QObject, HostedPages {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

  void busyPageIsStoppedWithTheNote() {
    server_->SetPage("/busy/", BusyPage(2));
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/busy/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    WebWindow* window = ShownWebWindow();
    QTRY_VERIFY_WITH_TIMEOUT(server_->Requests("/busy") == 1, kPageTimeoutMs);
    const qint64 renderer = BrowserOf(*window)->page()->renderProcessPid();
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kBusyStoppedMs);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(pid_t(renderer)), kNoteShowsMs);
  }

  // Held to a resident budget smaller than the page's 400 MiB; the bound on
  // data leaves the page that much.
  void rendererOverTheResidentBudgetIsEndedWithTheNote() {
    using namespace std::chrono_literals;
    server_->SetPage("/fills/",
                     "<!doctype html><script>const held = []; let mib = 0;"
                     "function grow() { held.push(new Array(1 << 20).fill(mib + 0.5)); mib += 8;"
                     "  if (mib < 400) setTimeout(grow, 10) }"
                     "setTimeout(grow, 100)</script>");
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/fills/")), addresses_.siteRoot});
    const RendererWatchdog smallBudget({256 * renderer_limits::kMebibyte, 1h, 1h});
    host_->OpenWebWindow();
    WebWindow* window = ShownWebWindow();
    QTRY_VERIFY_WITH_TIMEOUT(BrowserOf(*window)->page()->renderProcessPid() > 0, kPageTimeoutMs);
    const qint64 renderer = BrowserOf(*window)->page()->renderProcessPid();
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kPageTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(pid_t(renderer)), kNoteShowsMs);
  }
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  return tavrilo::RunHostedBrowserTest<tavrilo::RendererWatchdogTest>(argc, argv);
}

#include "renderer_watchdog_test.moc"
