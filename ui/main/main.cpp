#include <QApplication>

#include "main_window.h"
#include "program_lifetime.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavrilo"));
  QApplication::setWindowIcon(tavrilo::ProgramIcon());

  tavrilo::MainWindow window;
  tavrilo::ProgramLifetime lifetime(window);
  window.show();
  return QApplication::exec();
}
