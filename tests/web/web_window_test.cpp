// The web window and its host, driven from inside the helper's own kind of
// process: a QApplication with the browser, on an X server of the test's own.

#include "ui/web/window/web_window.h"

#include <signal.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>
#include <optional>

#include "hosted_browser_test.h"
#include "tests/support/web_window_probe.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/window/stopped_page_note.h"
#include "ui/web/window/web_window_artwork.h"

namespace tavrilo {

namespace {

QStringList capturedMessages;

void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  capturedMessages << message;
}

}  // namespace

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

class WebWindowTest : public QObject, HostedPages {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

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
    QVERIFY(ShownWebWindow() == nullptr);
    QSignalSpy shown(host_.get(), &WebWindowHost::webWindowShownChanged);

    host_->OpenWebWindow();
    WebWindow* window = ShownWebWindow();
    QVERIFY(window && window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().first().toBool(), true);

    QTest::mouseClick(SiteRootLinkOf(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/"), 1, kPageTimeoutMs);
    host_->OpenWebWindow();
    QCOMPARE(ShownWebWindow(), window);
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 2, kPageTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(BrowserOf(*window)->url(), QUrl(addresses_.guidePage), kPageTimeoutMs);
  }

  void closedWebWindowEndsAndTheNextOpenShowsTheGuidePage() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);
    QSignalSpy shown(host_.get(), &WebWindowHost::webWindowShownChanged);
    QPointer<WebWindow> closed = ShownWebWindow();
    closed->move(10, 10);

    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());
    QVERIFY(ShownWebWindow() == nullptr);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().first().toBool(), false);

    host_->OpenWebWindow();
    QVERIFY(ShownWebWindow() && ShownWebWindow()->isVisible());
    QCOMPARE(ShownWebWindow()->geometry(), QRect(335, 204, 722, 544));
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 2, kPageTimeoutMs);
  }

  void browsesOffTheRecord() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    host_->OpenWebWindow();
    QWebEngineProfile* profile = BrowserOf(*ShownWebWindow())->page()->profile();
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
    WebWindow* window = ShownWebWindow();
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

  void unreachableAddressShowsTheBrowsersErrorPage() {
    const QString unreachable = QString8(testing::UnreachableAddress("/guide/"));
    host_ = std::make_unique<WebWindowHost>(WebAddresses{unreachable, addresses_.siteRoot});
    host_->OpenWebWindow();
    QWebEngineView* browser = BrowserOf(*ShownWebWindow());
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QCOMPARE(loaded.last().first().toBool(), false);
    const auto text = std::make_shared<std::optional<QString>>();
    browser->page()->toPlainText([text](const QString& plain) { *text = plain; });
    QTRY_VERIFY_WITH_TIMEOUT(text->has_value(), kPageTimeoutMs);
    QVERIFY2((*text)->contains("ERR_CONNECTION_REFUSED"), qPrintable(**text));
    QVERIFY(ShownWebWindow()->isVisible());
  }

  // The player closes the web window and clicks "WEB" again before the
  // closed window is gone: the window shows again and stays, and the last
  // word to the game is that it is shown.
  void reopenedWhileTheClosedWindowIsStillGoingStaysShown() {
    host_ = std::make_unique<WebWindowHost>(addresses_);
    QSignalSpy reports(host_.get(), &WebWindowHost::webWindowShownChanged);
    host_->OpenWebWindow();
    QVERIFY(QTest::qWaitForWindowExposed(ShownWebWindow()));
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/guide/"), 1, kPageTimeoutMs);

    ShownWebWindow()->close();  // as the close box does
    host_->OpenWebWindow();    // before the event loop has run again
    const QPointer<WebWindow> reopened = ShownWebWindow();
    QVERIFY(reopened);
    QTest::qWait(kSettleMs);  // a window on its way out would be gone by now
    QVERIFY2(reopened, "the reopened window was deleted");
    QVERIFY(reopened->isVisible());
    QCOMPARE(ShownWebWindow(), reopened.data());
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

  void pageConsoleMessagesStayThePages() {
    server_->SetPage("/console/",
                     "<!doctype html><script>console.error('page-error'); console.warn('page-warning');"
                     "console.info('page-info'); console.log('page-log'); fetch('/logged')</script>");
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString8(server_->Address("/console/")), addresses_.siteRoot});
    host_->OpenWebWindow();
    const bool logged =
        QTest::qWaitFor([this] { return server_->Requests("/logged") >= 1; }, kPageTimeoutMs);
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
    WebWindow* window = ShownWebWindow();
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

 private:
  static void ClickInsidePage(WebWindow* window, QPoint point) {
    QWidget* surface = BrowserOf(*window)->focusProxy();
    QVERIFY(surface);
    QTest::mouseMove(surface, point);
    QTest::qWait(kSettleMs / 10);
    QTest::mouseClick(surface, Qt::LeftButton, {}, point);
  }
};

}  // namespace tavrilo

int main(int argc, char* argv[]) { return tavrilo::RunHostedBrowserTest<tavrilo::WebWindowTest>(argc, argv); }

#include "web_window_test.moc"
