#pragma once

// Qt ends a program whose display it cannot open with an abort and a
// paragraph about reinstalling it. While a program's QApplication connects,
// a DisplayFailureExit says what is wrong in one line instead and exits with
// status 1. The window system's own warnings of the attempt are held back,
// and passed on as they came when the connection succeeds.

#include <QByteArray>
#include <QString>
#include <functional>

namespace tavrilo {

class DisplayFailureExit {
 public:
  // What the command line chose: -platform NAME wins over QT_QPA_PLATFORM
  // and -display NAME over DISPLAY, as in Qt.
  struct Choice {
    QByteArray platform;
    QByteArray display;
  };

  // beforeExit runs, if given, before the exit.
  explicit DisplayFailureExit(const char* program, std::function<void()> beforeExit = {}, Choice choice = {});
  ~DisplayFailureExit();
  DisplayFailureExit(const DisplayFailureExit&) = delete;
  DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;

  // The one line, without the program's name. qtFailure is what Qt said as
  // it gave up; it lists the platforms there are.
  static QString Reason(const QString& qtFailure = {});
};

}  // namespace tavrilo
