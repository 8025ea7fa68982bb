// Stands in for the game around its web window link: a window with a "WEB"
// and an "End" button, wired the way the game wires its "WEB" label and its
// "End" cell, and the same rule for quitting: when the main window is closed
// the program lives on while the web window is shown.

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdio>

#include "ui/web/link/web_window_link.h"

namespace {

QString ArgumentValue(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments)
    if (argument.startsWith(name)) return argument.mid(name.size());
  return {};
}

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const QStringList arguments = app.arguments();
  tavrilo::WebWindowLink link(tavrilo::WebHelperLaunch{ArgumentValue(arguments, "--helper="),
                                                       ArgumentValue(arguments, "--guide-page="),
                                                       ArgumentValue(arguments, "--site-root=")});

  QWidget window;
  window.setWindowTitle("Web Link Driver");
  window.setGeometry(20, 20, 100, 80);
  QPushButton web("WEB", &window);
  web.setGeometry(10, 10, 80, 25);
  QPushButton end("End", &window);
  end.setGeometry(10, 45, 80, 25);

  QObject::connect(&web, &QPushButton::clicked, &link, &tavrilo::WebWindowLink::OpenWebWindow);
  QObject::connect(&end, &QPushButton::clicked, &app, [&] {
    link.EndHelperAndWait();
    QCoreApplication::quit();
  });
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [&] {
    if (!link.isWebWindowShown()) QCoreApplication::quit();
  });
  QObject::connect(&link, &tavrilo::WebWindowLink::webWindowShownChanged, &app, [&](bool shown) {
    Say(shown ? "web window shown" : "web window not shown");
    if (!shown && !window.isVisible()) QCoreApplication::quit();
  });

  window.show();
  Say("ready");
  return app.exec();
}
