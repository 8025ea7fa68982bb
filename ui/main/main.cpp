#include <QApplication>

#include "game_application.h"
#include "main_window.h"
#include "program_lifetime.h"
#include "ui/common/program_icon.h"

int main(int argc, char* argv[]) {
  const auto application = tavrilo::MakeGameApplication(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavrilo"));
  QApplication::setApplicationVersion(QStringLiteral(TAVRILO_DISPLAY_VERSION));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVRILO_APP_ID));
  QApplication::setWindowIcon(tavrilo::ProgramIcon());

  tavrilo::MainWindow window;
  tavrilo::ProgramLifetime lifetime(window);
  window.show();
  return QApplication::exec();
}
