// The dialogs a page asks for, in the web window hosted in the test's own
// process: they never hold the window, and they go with it.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "hosted_browser_test.h"
#include "tests/support/web_window_probe.h"
#include "ui/web/helper/web_window_host.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

class PageDialogsTest : public QObject, HostedPages {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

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
      QPointer<WebWindow> window = ShownWebWindow();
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
      QVERIFY(ShownWebWindow() == nullptr);
      QCOMPARE(shown.count(), 2 * opening);
      QCOMPARE(shown.last().first().toBool(), false);
    }
    QCOMPARE(server_->Requests("/alerts/"), 2);
  }

 private:
  static QWidget* ShownMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) return widget;
    return nullptr;
  }
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  return tavrilo::RunHostedBrowserTest<tavrilo::PageDialogsTest>(argc, argv);
}

#include "page_dialogs_test.moc"
