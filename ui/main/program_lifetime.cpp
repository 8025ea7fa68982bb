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
  connect(&webWindow_, &WebWindowLink::webWindowShownChanged, this, &ProgramLifetime::QuitIfNoWindowIsLeft);
}

void ProgramLifetime::OpenWebWindow() {
  webWindow_.OpenWebWindow();
}

void ProgramLifetime::QuitIfNoWindowIsLeft() {
  if (!mainWindowClosed_) return;
  if (webWindow_.isWebWindowShown()) return;
  QCoreApplication::exit(kExitStatus);
}

void ProgramLifetime::EndAtOnce() {
  // Both windows vanish together: ours are taken off the screen before we
  // wait for the web helper to go.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  webWindow_.EndHelperAndWait();
  QCoreApplication::exit(kExitStatus);
}

}  // namespace tavrilo
