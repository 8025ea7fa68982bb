#pragma once

// Qt ends a program whose display it cannot open with an abort and a
// paragraph about reinstalling it. While a program's QApplication connects,
// a DisplayFailureExit says what is wrong in one line instead and exits with
// status 1. The window system's own warnings of the attempt are held back,
// and passed on as they came when the connection succeeds.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "ui/common/printable_text.h"

namespace tavrilo {

class DisplayFailureExit {
 public:
  // beforeExit runs, if given, before the exit.
  explicit DisplayFailureExit(const char* program, std::function<void()> beforeExit = {}) {
    Program() = program;
    BeforeExit() = std::move(beforeExit);
    Held().clear();
    Previous() = qInstallMessageHandler(OnMessage);
  }
  ~DisplayFailureExit() {
    qInstallMessageHandler(Previous());
    for (const HeldMessage& held : std::as_const(Held()))
      PassOn(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.message);
    Held().clear();
    BeforeExit() = {};
  }
  DisplayFailureExit(const DisplayFailureExit&) = delete;
  DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;

  // The one line, without the program's name.
  static std::string Reason() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    // "name:options", or a list of names to try, the first one first
    const QByteArray platform =
        chosen.isEmpty() ? QByteArray("xcb") : chosen.split(';').first().split(':').first();
    const char* variable = platform == "xcb"                ? "DISPLAY"
                           : platform.startsWith("wayland") ? "WAYLAND_DISPLAY"
                                                            : nullptr;
    if (!variable) return "cannot start the window system " + PrintablePrefix(platform.toStdString());
    if (qEnvironmentVariableIsEmpty(variable))
      return std::string("cannot open a display: ") + variable + " is not set";
    return "cannot open display " + PrintablePrefix(qgetenv(variable).toStdString());
  }

 private:
  static constexpr char kPlatformCategory[] = "qt.qpa";
  static constexpr int kNoDisplayStatus = 1;

  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString message;
  };

  static void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (Previous())
      Previous()(type, context, message);
    else
      std::fprintf(stderr, "%s\n", qPrintable(message));
  }

  static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s: %s\n", Program(), Reason().c_str());
      std::fflush(stderr);
      if (BeforeExit()) BeforeExit()();
      std::_Exit(kNoDisplayStatus);
    }
    if (context.category && QByteArray(context.category).startsWith(kPlatformCategory))
      Held().append({type, QByteArray(context.category), message});
    else
      PassOn(type, context, message);
  }

  static const char*& Program() {
    static const char* program = "";
    return program;
  }
  static QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
  }
  static std::function<void()>& BeforeExit() {
    static std::function<void()> beforeExit;
    return beforeExit;
  }
  static QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
  }
};

}  // namespace tavrilo
