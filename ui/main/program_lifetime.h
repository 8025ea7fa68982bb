#pragma once

#include <QObject>

#include "main_window.h"

#include "ui/web/link/web_window_link.h"

namespace tavrilo {

// Ties the main window to the web window and to the end of the program: the
// "WEB" label opens the web window, which stays open when the main window is
// closed; the program ends when both are closed, and at once on "End".
class ProgramLifetime final : public QObject {
  Q_OBJECT

 public:
  explicit ProgramLifetime(MainWindow& window);

 private:
  void OpenWebWindow();
  void QuitIfNoWindowIsLeft();
  void EndAtOnce();

  bool mainWindowClosed_ = false;
  WebWindowLink webWindow_;
};

}  // namespace tavrilo
