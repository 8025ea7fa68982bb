/*
 * Runs the game's window in Qt's event loop, or answers the command line and exits when it asks
 * for anything but play. That choice comes before main makes the QApplication.
 */
#include <QApplication>

#include "command_line.h"
#include "game_application.h"
#include "main_window.h"
#include "program_lifetime.h"
#include "ui/common/program_icon.h"

int main(int argc, char* argv[]) {
  const QString version = QStringLiteral(TAVRILO_DISPLAY_VERSION);
  const tavrilo::CommandLine commandLine = tavrilo::ReadCommandLine(argc, argv);
  if (commandLine.request != tavrilo::CommandLine::Request::Play)
    return tavrilo::AnswerCommandLine(commandLine, version);

  const auto application = tavrilo::MakeGameApplication(argc, argv, commandLine.windowSystem);
  QApplication::setApplicationName(QStringLiteral("Tavrilo"));
  QApplication::setApplicationVersion(version);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVRILO_APP_ID));
  QApplication::setWindowIcon(tavrilo::ProgramIcon());

  // Locals are destroyed in reverse order: lifetime goes before the window it refers to, and the
  // window before the application, which no widget may outlive.
  tavrilo::MainWindow window;
  tavrilo::ProgramLifetime lifetime(window);
  window.show();
  return QApplication::exec();
}
