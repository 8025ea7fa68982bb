#include "program_lifetime.h"

#include <QApplication>

namespace tavrilo {

namespace {
constexpr int kExitStatus = 0;
}

ProgramLifetime::ProgramLifetime(MainWindow& window) {
  QApplication::setQuitOnLastWindowClosed(false);
  connect(&window, &MainWindow::webLinkClicked, this, &ProgramLifetime::OpenWebWindow);
  connect(&window, &MainWindow::programEnded, this, &ProgramLifetime::EndAtOnce);
  connect(&window, &MainWindow::closed, this, [this] {
    mainWindowClosed_ = true;
    QuitIfNoWindowIsLeft();
  });
#ifdef TAVRILO_WITH_WEB_LINK
  connect(&webWindow_, &WebWindowLink::webWindowShownChanged, this, &ProgramLifetime::QuitIfNoWindowIsLeft);
#endif
}

void ProgramLifetime::OpenWebWindow() {
#ifdef TAVRILO_WITH_WEB_LINK
  webWindow_.OpenWebWindow();
#endif
}

void ProgramLifetime::QuitIfNoWindowIsLeft() {
  if (!mainWindowClosed_) return;
#ifdef TAVRILO_WITH_WEB_LINK
  if (webWindow_.isWebWindowShown()) return;
#endif
  QCoreApplication::exit(kExitStatus);
}

void ProgramLifetime::EndAtOnce() {
  // Both windows vanish together: ours are taken off the screen before we
  // wait for the web helper to go.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
#ifdef TAVRILO_WITH_WEB_LINK
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  webWindow_.EndHelperAndWait();
#endif
  QCoreApplication::exit(kExitStatus);
}

}  // namespace tavrilo
