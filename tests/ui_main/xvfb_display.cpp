#include "xvfb_display.h"

#include <QDeadlineTimer>
#include <QFile>

namespace tavrilo::testing {

namespace {
constexpr int kFirstDisplay = 41;
constexpr int kLastDisplay = 49;
constexpr int kStartTimeoutMs = 5000;

QString LockOf(int number) { return QStringLiteral("/tmp/.X%1-lock").arg(number); }
}  // namespace

// Xvfb names its display on -displayfd only once it has taken the display
// and accepts clients; one that finds the display taken ends instead.
XvfbDisplay::XvfbDisplay() {
  for (int number = kFirstDisplay; number <= kLastDisplay && name_.isEmpty(); ++number) {
    if (QFile::exists(LockOf(number))) continue;
    const QString display = QStringLiteral(":%1").arg(number);
    server_.start(QStringLiteral("Xvfb"),
                  {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-displayfd"),
                   QStringLiteral("1")});
    if (!server_.waitForStarted()) return;
    QDeadlineTimer deadline(kStartTimeoutMs);
    QByteArray announced;
    while (!announced.contains('\n') && server_.state() == QProcess::Running && !deadline.hasExpired()) {
      server_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
      announced += server_.readAllStandardOutput();
    }
    if (announced.trimmed() == QByteArray::number(number) && server_.state() == QProcess::Running) {
      name_ = display;
    } else {
      server_.kill();
      server_.waitForFinished();
    }
  }
}

XvfbDisplay::~XvfbDisplay() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  if (!server_.waitForFinished()) {
    server_.kill();
    server_.waitForFinished();
  }
}

QString RunOnDisplay(const XvfbDisplay& display, const QString& program, const QStringList& arguments,
                     int timeoutMs) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display.name());
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  if (!tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
  const QString output = QString::fromLocal8Bit(tool.readAllStandardOutput());
  return output.isNull() ? QString(QLatin1String("")) : output;
}

}  // namespace tavrilo::testing
