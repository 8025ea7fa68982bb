#include "display_failure.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "players_language.h"
#include "printable_text.h"

namespace tavrilo {

namespace {

constexpr char kPlatformCategory[] = "qt.qpa";
constexpr char kDefaultPlatform[] = "xcb";
constexpr int kNoDisplayStatus = 1;
// Qt's own words as it gives up, before the list of the platforms it has.
constexpr char kAvailablePlatforms[] = "Available platform plugins are: ";

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString message;
};

// One program connects at a time, and Qt's message handler is a plain
// function: the state of the connection lives here.
struct Connection {
  const char* program = "";
  std::function<void()> beforeExit;
  DisplayFailureExit::Choice choice;
  QList<HeldMessage> held;
  QtMessageHandler previous = nullptr;
};

Connection& Current() {
  static Connection connection;
  return connection;
}

// Said while the application fails to connect, before its catalogues are
// installed: translated by the catalogue itself.
QString Tr(const char* sourceText) { return TranslatedWithoutApplication("DisplayFailure", sourceText); }

QString Printable(const QByteArray& text) {
  return QString::fromStdString(PrintablePrefix(text.toStdString()));
}

// "name:options", or a list of names to try, the first one first.
QByteArray ChosenPlatform() {
  const QByteArray& argument = Current().choice.platform;
  const QByteArray chosen = argument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : argument;
  return chosen.isEmpty() ? QByteArray(kDefaultPlatform) : chosen.split(';').first().split(':').first();
}

// The platforms Qt says it has, or none when it did not say.
QStringList AvailablePlatforms(const QString& qtFailure) {
  const qsizetype start = qtFailure.indexOf(QLatin1String(kAvailablePlatforms));
  if (start < 0) return {};
  QString list =
      qtFailure.mid(start + qsizetype(sizeof kAvailablePlatforms) - 1).section(QLatin1Char('\n'), 0, 0);
  if (list.endsWith(QLatin1Char('.'))) list.chop(1);
  QStringList platforms = list.split(QStringLiteral(", "), Qt::SkipEmptyParts);
  platforms.sort();
  return platforms;
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (Current().previous)
    Current().previous(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Connection& connection = Current();
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", connection.program, qPrintable(DisplayFailureExit::Reason(message)));
    std::fflush(stderr);
    if (connection.beforeExit) connection.beforeExit();
    std::_Exit(kNoDisplayStatus);
  }
  if (context.category && QByteArray(context.category).startsWith(kPlatformCategory))
    connection.held.append({type, QByteArray(context.category), message});
  else
    PassOn(type, context, message);
}

}  // namespace

DisplayFailureExit::DisplayFailureExit(const char* program, std::function<void()> beforeExit, Choice choice) {
  Connection& connection = Current();
  connection.program = program;
  connection.beforeExit = std::move(beforeExit);
  connection.choice = std::move(choice);
  connection.held.clear();
  connection.previous = qInstallMessageHandler(OnMessage);
}

DisplayFailureExit::~DisplayFailureExit() {
  Connection& connection = Current();
  qInstallMessageHandler(connection.previous);
  const QList<HeldMessage> held = std::exchange(connection.held, {});
  for (const HeldMessage& message : held)
    PassOn(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
           message.message);
  connection.beforeExit = {};
  connection.choice = {};
}

QString DisplayFailureExit::Reason(const QString& qtFailure) {
  const QByteArray platform = ChosenPlatform();
  const QStringList available = AvailablePlatforms(qtFailure);
  if (!available.isEmpty() && !available.contains(QString::fromLatin1(platform))) {
    QStringList printable;
    for (const QString& name : available) printable << Printable(name.toUtf8());
    //: The game or its web window cannot start: the window system platform asked for (%1) does not exist; %2
    //: lists those that do.
    return Tr(QT_TRANSLATE_NOOP("DisplayFailure", "there is no window system platform \"%1\"; there are: %2"))
        .arg(Printable(platform), printable.join(QStringLiteral(", ")));
  }
  const char* variable = platform == kDefaultPlatform     ? "DISPLAY"
                         : platform.startsWith("wayland") ? "WAYLAND_DISPLAY"
                                                          : nullptr;
  if (!variable)
    //: The game or its web window cannot start: the window system platform %1 failed.
    return Tr(QT_TRANSLATE_NOOP("DisplayFailure", "cannot start the window system platform \"%1\""))
        .arg(Printable(platform));
  const QByteArray& displayArgument = Current().choice.display;
  //: The game or its web window cannot start: the display %1 (such as ":0") cannot be opened.
  const char* cannotOpen = QT_TRANSLATE_NOOP("DisplayFailure", "cannot open display %1");
  if (platform == kDefaultPlatform && !displayArgument.isEmpty())
    return Tr(cannotOpen).arg(Printable(displayArgument));
  if (qEnvironmentVariableIsEmpty(variable))
    //: The game or its web window cannot start: no display is given, as the environment variable %1 (DISPLAY
    //: or WAYLAND_DISPLAY) is not set.
    return Tr(QT_TRANSLATE_NOOP("DisplayFailure", "cannot open a display: %1 is not set"))
        .arg(QLatin1String(variable));
  return Tr(cannotOpen).arg(Printable(qgetenv(variable)));
}

}  // namespace tavrilo
