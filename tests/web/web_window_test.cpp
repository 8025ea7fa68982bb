// Form2 and the helper's pieces, driven from inside the helper's own kind of
// process: a QApplication with the browser, on an X server of the test's own.

#include "ui/web/window/web_window.h"

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

#include "tests/support/deadline.h"
#include "tests/support/page_server.h"
#include "tests/support/process_group.h"
#include "tests/support/web_window_probe.h"
#include "tests/support/x_server.h"
#include "ui/web/helper/browser_environment.h"
#include "ui/web/helper/game_channel.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/page_bounds/renderer_watchdog.h"
#include "ui/web/window/stopped_page_note.h"
#include "ui/web/window/web_window_artwork.h"

namespace tavrilo {

namespace {

// Stretched for slow builds, like every deadline of the tests.
const int kPageTimeoutMs = int(testing::Scaled(std::chrono::seconds(20)).count());
const int kSettleMs = int(testing::Scaled(std::chrono::seconds(1)).count());

QStringList capturedMessages;

void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  capturedMessages << message;
}

QString QString8(const std::string& text) { return QString::fromStdString(text); }

// Pages that give up by themselves when nothing stops them, so that a bound
// that fails costs the machine little.
constexpr int kReloadsBeforeGivingUp = 300;
const char kReloadingPage[] = "<!doctype html><script>location.reload()</script>";
const char kStillPage[] = "<!doctype html><p>still</p>";
// Workers that keep cores busy for 40 s.
std::string BusyPage(int workers) {
  return "<!doctype html><script>fetch('/busy');"
         "const busy = 'const end = Date.now() + 40000; while (Date.now() < end) {}';"
         "for (let i = 0; i < " +
         std::to_string(workers) + "; ++i) new Worker(URL.createObjectURL(new Blob([busy])));</script>";
}
// A renderer ended with the page gives way to the note within this.
const int kNoteShowsMs = int(testing::Scaled(std::chrono::seconds(5)).count());
// A core for 10 s, and a look or two more.
const int kBusyStoppedMs = int(testing::Scaled(std::chrono::seconds(25)).count());

}  // namespace

// A scheme of the game's own pages, as the helper would name it: pages
// served from memory, every path asked for noted.
constexpr char kOwnScheme[] = "tavrilotest-own";

class OwnPages : public QWebEngineUrlSchemeHandler {
 public:
  void SetPage(const QString& path, const QByteArray& html) { pages_[path] = html; }
  QStringList asked;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    asked << job->requestUrl().path();
    auto* body = new QBuffer(job);
    body->setData(pages_.value(job->requestUrl().path(), "<!doctype html><p>own</p>"));
    job->reply("text/html", body);
  }

 private:
  QMap<QString, QByteArray> pages_;
};

// Counts the native windows that a widget is given over its life.
class NativeWindowCounter : public QObject {
 public:
  explicit NativeWindowCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WinIdChange) ++count;
    return false;
  }
};

class WebWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    server_ = std::make_unique<testing::PageServer>();
    addresses_ = {QString8(server_->Address("/guide/")), QString8(server_->Address())};
  }
  void cleanup() {
    host_.reset();
    server_.reset();
  }

  void createdHiddenAndBlankWithItsControlsInPlace() {
    QWebEngineProfile profile;
    {
      WebWindow window(addresses_, &profile);
      QVERIFY(!window.isVisible());
      QCOMPARE(window.windowTitle(), QStringLiteral("Morvantel Game"));
      QCOMPARE(window.geometry(), QRect(335, 204, 722, 544));
      QVERIFY(window.parentWidget() == nullptr);
      QVERIFY(window.isWindow());
      QCOMPARE(window.windowModality(), Qt::NonModal);
      QVERIFY(window.minimumSize() != window.maximumSize());
      const QList<QSize> iconSizes = window.windowIcon().availableSizes();
      QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));

      QCOMPARE(BrowserOf(window)->geometry(), QRect(48, 96, 625, 425));
      QVERIFY(BrowserOf(window)->url().isEmpty());

      QLabel* label = SiteRootLinkOf(window);
      QVERIFY(label);
      QCOMPARE(label->text(), QStringLiteral(">>"));
      QCOMPARE(label->geometry(), QRect(12, 476, 21, 21));
      QVERIFY(label->font().bold());
      QVERIFY(!label->autoFillBackground());
      QVERIFY(label->alignment() & Qt::AlignLeft);
      QTest::qWait(kSettleMs / 4);
      QCOMPARE(server_->Requests("/guide/") + server_->Requests("/"), 0);
    }
  }

  void shownWhereItWasPlacedWithThePictureAtItsOwnSize() {
    QWebEngineProfile profile;
    WebWindow window(addresses_, &profile);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), QRect(335, 204, 722, 544));

    const QImage shown = window.grab().toImage();
    const QImage picture = WebWindowPicture(1.0).toImage();
    QCOMPARE(picture.size(), QSize(720, 543));
    for (const QPoint point :
         {QPoint(5, 5), QPoint(100, 40), QPoint(30, 300), QPoint(700, 530), QPoint(719, 542)})
      QCOMPARE(shown.pixelColor(point), picture.pixelColor(point));
    // The picture leaves two columns and one row of the client area to the window's back colour.
    const QColor backColour = window.palette().color(QPalette::Window);
    for (const QPoint point : {QPoint(720, 10), QPoint(721, 300), QPoint(300, 543)})
      QCOMPARE(shown.pixelColor(point), backColour);
  }

  // The picture's edge and the ">>" label look the same under a dark
  // desktop palette: black text, standard button face.
  void looksTheSameUnderADarkPalette() {
    const QRect labelArea(0, 440, 60, 104);
    const QRect backArea(718, 0, 4, 544);
    QWebEngineProfile profile;
    const auto shownParts = [&] {
      WebWindow window(addresses_, &profile);
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) return std::pair<QImage, QImage>{};
      return std::pair{window.grab(labelArea).toImage(), window.grab(backArea).toImage()};
    };
    const auto underDefault = shownParts();
    const QPalette original = QApplication::palette();
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    const auto underDark = shownParts();
    QApplication::setPalette(original);
    QVERIFY(!underDefault.first.isNull() && !underDark.first.isNull());
    QVERIFY(underDark.first == underDefault.first);
    QVERIFY(underDark.second == underDefault.second);
    QCOMPARE(underDark.second.pixelColor(3, 10), QColor(0xF0, 0xF0, 0xF0));
  }

  void keepsItsNativeWindowWhenTheBrowserFirstDraws() {
    QWebEngineProfile profile;
    WebWindow window(addresses_, &profile);
    NativeWindowCounter nativeWindows(&window);
    window.show();
    window.ShowGuidePage();
    QSignalSpy loaded(BrowserOf(window), &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QTest::qWait(kSettleMs / 2);
    QCOMPARE(nativeWindows.count, 1);
  }

  void siteRootLabelNavigatesOnEveryClick() {
    QWebEngineProfile profile;
    WebWindow window(addresses_, &profile);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int clicks = 1; clicks <= 3; ++clicks) {
      QTest::mouseClick(SiteRootLinkOf(window), Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/"), clicks, kPageTimeoutMs);
    }
    // The page is asked for before the browser takes its address.
    QTRY_COMPARE_WITH_TIMEOUT(BrowserOf(window)->url(), QUrl(addresses_.siteRoot + "/"), kPageTimeoutMs);
    QCOMPARE(server_->Requests("/guide/"), 0);
  }

  void pressOffTheLabelIsNoClick() {
    QWebEngineProfile profile;
    WebWindow window(addresses_, &profile);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(SiteRootLinkClicks(window), &ClickFilter::clicked);
    QTest::mousePress(SiteRootLinkOf(window), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(SiteRootLinkOf(window), Qt::LeftButton, {}, QPoint(40, 5));
    QTest::mouseClick(SiteRootLinkOf(window), Qt::RightButton);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(SiteRootLinkOf(window), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
  }

  // As the window system delivers it: the second press comes as a double
  // click, and is no click of its own.
  void doubleClickOnTheLabelIsOneClick() {
    QWebEngineProfile profile;
    WebWindow window(addresses_, &profile);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(SiteRootLinkClicks(window), &ClickFilter::clicked);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                       SiteRootLinkOf(window)->geometry().center());
    QCOMPARE(clicks.count(), 1);
  }

  void openWebWindowCreatesShowsAndNavigatesToTheGuidePageEveryTime() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    QVERIFY(host_->window() == nullptr);
    QSignalSpy shown(host_.get(), &WebWindowHost::webWindowShownChanged);

    host_->OpenWebWindow();
    WebWindow* window = host_->window();
    QVERIFY(window && window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().first().toBool(), true);

    QTest::mouseClick(SiteRootLinkOf(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/"), 1, kPageTimeoutMs);
    host_->OpenWebWindow();
    QCOMPARE(host_->window(), window);
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 2, kPageTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(BrowserOf(*window)->url(), QUrl(addresses_.guidePage), kPageTimeoutMs);
  }

  void closedWebWindowEndsAndTheNextOpenShowsTheGuidePage() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);
    QSignalSpy shown(host_.get(), &WebWindowHost::webWindowShownChanged);
    QPointer<WebWindow> closed = host_->window();
    closed->move(10, 10);

    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());
    QVERIFY(host_->window() == nullptr);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().first().toBool(), false);

    host_->OpenWebWindow();
    QVERIFY(host_->window() && host_->window()->isVisible());
    QCOMPARE(host_->window()->geometry(), QRect(335, 204, 722, 544));
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 2, kPageTimeoutMs);
  }

  void browsesOffTheRecord() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    QWebEngineProfile* profile = BrowserOf(*host_->window())->page()->profile();
    QVERIFY(profile->isOffTheRecord());
    QVERIFY(profile->storageName().isEmpty());
    QCOMPARE(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
    QCOMPARE(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    QVERIFY(profile != QWebEngineProfile::defaultProfile());
  }

  void noPageOpensAFurtherWindow() {
    // The whole page is one link; clicking it with the window's own target
    // proves the click lands, so the others' silence means something.
    const char* page =
        "<!doctype html><html><body style='margin:0'>"
        "<a id='link' href='/popup-by-link' target='_blank' "
        "style='display:block;width:100%;height:400px'>popup</a>"
        "<script>window.open('/popup-by-script');</script></body></html>";
    server_->SetPage("/popups/", page);
    server_->SetPage("/same-window/",
                     std::string(page).replace(std::string(page).find("_blank"), 6, "_self"));
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/popups/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    WebWindow* window = host_->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy loaded(BrowserOf(*window), &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(kPageTimeoutMs));
    const int windowsBefore = int(QApplication::topLevelWidgets().size());

    ClickInsidePage(window, QPoint(100, 100));
    BrowserOf(*window)->page()->runJavaScript("window.open('/popup-by-script-later');");
    QTest::qWait(kSettleMs);
    QCOMPARE(server_->Requests("/popup-by-link"), 0);
    QCOMPARE(server_->Requests("/popup-by-script"), 0);
    QCOMPARE(server_->Requests("/popup-by-script-later"), 0);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);

    BrowserOf(*window)->load(QUrl(QString8(server_->Address("/same-window/"))));
    QVERIFY(loaded.wait(kPageTimeoutMs));
    ClickInsidePage(window, QPoint(100, 100));
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/popup-by-link"), 1, kPageTimeoutMs);
  }

  // The game's own pages link to each other and out to the web; a page
  // from the web reaches none of them, by navigation or by what it loads.
  void ownPagesAreTheGamesAndTheirsOnly() {
    const QString own = QString::fromLatin1(kOwnScheme);
    OwnPages pages;
    pages.SetPage("/guide/",
                  "<!doctype html><script>location = '" + own.toUtf8() + "://help/about'</script>");
    pages.SetPage("/about", "<!doctype html><img src='" + own.toUtf8() +
                                "://help/logo'><script>"
                                "setTimeout(() => location = '" +
                                QByteArray::fromStdString(server_->Address("/out")) + "', 300)</script>");
    server_->SetPage("/", "<!doctype html><img src='" + std::string(kOwnScheme) +
                              "://help/stolen-image'><script>"
                              "setTimeout(() => location = '" +
                              std::string(kOwnScheme) +
                              "://help/stolen-page', 100);"
                              "setTimeout(() => fetch('/stayed'), 1500)</script>");
    QWebEngineProfile profile;
    profile.installUrlSchemeHandler(kOwnScheme, &pages);
    WebWindow window(WebAddresses{own + "://help/guide/", addresses_.siteRoot, {own}}, &profile);
    window.show();
    window.ShowGuidePage();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/out"), 1, kPageTimeoutMs);
    QCOMPARE(pages.asked, (QStringList{"/guide/", "/about", "/logo"}));

    window.ShowSiteRoot();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/stayed"), 1, kPageTimeoutMs);
    QCOMPARE(pages.asked, (QStringList{"/guide/", "/about", "/logo"}));
  }

  void unreachableAddressShowsTheBrowsersErrorPage() {
    const QString unreachable = QString8(testing::UnreachableAddress("/guide/"));
    host_ = std::make_unique<WebWindowHost>(WebAddresses{unreachable, addresses_.siteRoot});
    host_->OpenWebWindow();
    QWebEngineView* browser = BrowserOf(*host_->window());
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QCOMPARE(loaded.last().first().toBool(), false);
    const auto text = std::make_shared<std::optional<QString>>();
    browser->page()->toPlainText([text](const QString& plain) { *text = plain; });
    QTRY_VERIFY_WITH_TIMEOUT(text->has_value(), kPageTimeoutMs);
    QVERIFY2((*text)->contains("ERR_CONNECTION_REFUSED"), qPrintable(**text));
    QVERIFY(host_->window()->isVisible());
  }

  // The player closes the web window and clicks "WEB" again before the
  // closed window is gone: the window shows again and stays, and the last
  // word to the game is that it is shown.
  void reopenedWhileTheClosedWindowIsStillGoingStaysShown() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    QSignalSpy reports(host_.get(), &WebWindowHost::webWindowShownChanged);
    host_->OpenWebWindow();
    QVERIFY(QTest::qWaitForWindowExposed(host_->window()));
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);

    host_->window()->close();  // as the close box does
    host_->OpenWebWindow();    // before the event loop has run again
    const QPointer<WebWindow> reopened = host_->window();
    QVERIFY(reopened);
    QTest::qWait(kSettleMs);  // a window on its way out would be gone by now
    QVERIFY2(reopened, "the reopened window was deleted");
    QVERIFY(reopened->isVisible());
    QCOMPARE(host_->window(), reopened.data());
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 2, kPageTimeoutMs);
    QCOMPARE(reports.last().first().toBool(), true);
  }

  void endingTheHostTearsTheBrowserDownWithoutComplaint() {
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);
    host_.reset();
    QTest::qWait(kSettleMs / 2);
    qInstallMessageHandler(previous);
    for (const QString& message : capturedMessages)
      QVERIFY2(!message.contains("Expect troubles"), qPrintable(message));
  }

  void gameChannelPassesOnlyTheOpenCommandAndNoticesTheGameGoing() {
    int commands[2];
    int reports[2];
    QCOMPARE(pipe(commands), 0);
    QCOMPARE(pipe(reports), 0);
    GameChannel channel(GamePipe{commands[0], reports[1]});
    QSignalSpy opened(&channel, &GameChannel::openRequested);
    QSignalSpy gone(&channel, &GameChannel::gameGone);

    const QByteArray input = "open\nshow\nopen extra\n" + QByteArray(300, 'x') + "open\nop";
    QCOMPARE(write(commands[1], input.data(), size_t(input.size())), ssize_t(input.size()));
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(write(commands[1], "en\n", 3), ssize_t(3));
    QTRY_COMPARE(opened.count(), 2);
    QCOMPARE(gone.count(), 0);

    channel.Report("shown");
    char reported[16] = {};
    QCOMPARE(read(reports[0], reported, sizeof reported - 1), ssize_t(6));
    QCOMPARE(QByteArray(reported), QByteArray("shown\n"));

    close(commands[1]);
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(opened.count(), 2);
    close(reports[0]);
  }

  // The page's dialog comes inside the browser's work and waits in a loop of
  // its own, so the test acts from a timer inside that loop: it closes the
  // window under the first dialog, and would answer any dialog after that.
  // Twice: the window shows again, with the same page.
  void closingTheWindowUnderAPageDialogEndsBothAndRefusesTheRest() {
    server_->SetPage(
        "/alerts/",
        "<!doctype html><script>let n = 0; setTimeout(() => { while (n < 5) alert(n++) }, 100)</script>");
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/alerts/")), addresses_.siteRoot});
    QSignalSpy shown(host_.get(), &WebWindowHost::webWindowShownChanged);
    for (int opening = 1; opening <= 2; ++opening) {
      host_->OpenWebWindow();
      QPointer<WebWindow> window = host_->window();
      QPointer<QWidget> firstDialog;
      bool closed = false;
      bool blocked = true;
      bool hidAtOnce = false;
      int dialogsAfterTheClose = 0;
      QTimer actor;
      connect(&actor, &QTimer::timeout, [&] {
        QWidget* dialog = ShownMessageBox();
        if (!dialog) return;
        if (closed) {
          ++dialogsAfterTheClose;
          dialog->close();
          return;
        }
        closed = true;
        firstDialog = dialog;
        blocked = QApplication::activeModalWidget() != nullptr;
        window->close();
        hidAtOnce = (!window || !window->isVisible()) && (!firstDialog || !firstDialog->isVisible());
      });
      actor.start(20);
      QTRY_VERIFY_WITH_TIMEOUT(closed && window.isNull(), kPageTimeoutMs);
      QTest::qWait(kSettleMs / 2);
      actor.stop();
      QVERIFY2(!blocked, "the page's dialog held the web window");
      QVERIFY(hidAtOnce);
      QVERIFY(firstDialog.isNull());
      QCOMPARE(dialogsAfterTheClose, 0);
      QVERIFY(host_->window() == nullptr);
      QCOMPARE(shown.count(), 2 * opening);
      QCOMPARE(shown.last().first().toBool(), false);
    }
    QCOMPARE(server_->Requests("/alerts/"), 2);
  }

  void pageConsoleMessagesStayThePages() {
    server_->SetPage("/console/",
                     "<!doctype html><script>console.error('page-error'); console.warn('page-warning');"
                     "console.info('page-info'); console.log('page-log'); fetch('/logged')</script>");
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/console/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    const bool logged = QTest::qWaitFor([this] { return server_->Requests("/logged") >= 1; }, kPageTimeoutMs);
    QTest::qWait(kSettleMs / 4);
    qInstallMessageHandler(previous);
    QVERIFY(logged);
    for (const QString& message : capturedMessages) QVERIFY2(!message.contains("page-"), qPrintable(message));
  }

  // The page's renderer ends, whatever the reason: the note takes the
  // browser's place, nothing reloads by itself, and "WEB" loads the page
  // again in place of the note.
  void endedRendererLeavesTheNoteUntilTheNextOpen() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    WebWindow* window = host_->window();
    QSignalSpy loaded(BrowserOf(*window), &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QVERIFY(!StoppedPageNoteOf(*window)->isVisible());
    const qint64 renderer = BrowserOf(*window)->page()->renderProcessPid();
    QVERIFY(renderer > 0);

    kill(pid_t(renderer), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kNoteShowsMs);
    QVERIFY(!BrowserOf(*window)->isVisible());
    QCOMPARE(StoppedPageNoteOf(*window)->geometry(), BrowserOf(*window)->geometry());
    QCOMPARE(StoppedPageNoteOf(*window)->text(), StoppedPageNote::Words());
    QVERIFY(StoppedPageNoteOf(*window)->text().contains(QStringLiteral("\u201cWEB\u201d")));
    QTest::qWait(kSettleMs);
    QCOMPARE(server_->Requests("/guide/"), 1);
    QVERIFY(StoppedPageNoteOf(*window)->isVisible());

    host_->OpenWebWindow();
    QVERIFY(!StoppedPageNoteOf(*window)->isVisible());
    QVERIFY(BrowserOf(*window)->isVisible());
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QCOMPARE(loaded.last().first().toBool(), true);
    QCOMPARE(server_->Requests("/guide/"), 2);
  }

  // A page that reloads itself at once: ten loads, then the note, and
  // nothing more until the user asks. ">>" then loads as it always does.
  void pageReloadingItselfIsStoppedAfterTenLoads() {
    auto served = std::make_shared<std::atomic<int>>(0);
    server_->SetPage("/reloads/",
                     [served] { return ++*served <= kReloadsBeforeGivingUp ? kReloadingPage : kStillPage; });
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/reloads/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    WebWindow* window = host_->window();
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

  void busyPageIsStoppedWithTheNote() {
    server_->SetPage("/busy/", BusyPage(2));
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/busy/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    WebWindow* window = host_->window();
    QTRY_VERIFY_WITH_TIMEOUT(server_->Requests("/busy") == 1, kPageTimeoutMs);
    const qint64 renderer = BrowserOf(*window)->page()->renderProcessPid();
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kBusyStoppedMs);
    QTRY_VERIFY_WITH_TIMEOUT(!testing::IsAlive(pid_t(renderer)), kNoteShowsMs);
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
    WebWindow* window = host_->window();
    QTRY_VERIFY_WITH_TIMEOUT(BrowserOf(*window)->page()->renderProcessPid() > 0, kPageTimeoutMs);
    const qint64 renderer = BrowserOf(*window)->page()->renderProcessPid();
    QTRY_VERIFY_WITH_TIMEOUT(StoppedPageNoteOf(*window)->isVisible(), kPageTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!testing::IsAlive(pid_t(renderer)), kNoteShowsMs);
  }

 private:
  static QWidget* ShownMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) return widget;
    return nullptr;
  }

  static void ClickInsidePage(WebWindow* window, QPoint point) {
    QWidget* surface = BrowserOf(*window)->focusProxy();
    QVERIFY(surface);
    QTest::mouseMove(surface, point);
    QTest::qWait(kSettleMs / 10);
    QTest::mouseClick(surface, Qt::LeftButton, {}, point);
  }

  std::unique_ptr<testing::PageServer> server_;
  WebAddresses addresses_;
  std::unique_ptr<WebWindowHost> host_;
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  const tavrilo::testing::XServer server;
  if (!server.running()) {
    std::fprintf(stderr, "no X server: %s\n", server.failure().c_str());
    return 1;
  }
  for (const auto& [name, value] : server.ProgramEnvironment())
    qputenv(name.c_str(), QByteArray::fromStdString(value));
  qputenv("QT_QPA_PLATFORM", "xcb");
  tavrilo::PrepareBrowserEnvironment();
  QWebEngineUrlScheme ownScheme(tavrilo::kOwnScheme);
  ownScheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(ownScheme);
  QApplication app(argc, argv);
  tavrilo::WebWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "web_window_test.moc"
