#include "weston_session.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <cstring>

namespace tavrilo::testing {

namespace {

using namespace std::chrono_literals;

constexpr auto kStartDeadline = 15s;
constexpr auto kReplyDeadline = 5s;
constexpr auto kStopDeadline = 5s;
constexpr auto kPollPause = 50ms;
const char kWaylandSocket[] = "tavrilo-test";

int Milliseconds(std::chrono::milliseconds duration) { return int(duration.count()); }

int ConnectTo(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(path.size()) >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  return -1;
}

}  // namespace

WestonSession::WestonSession() {
  if (!runtimeDir_.isValid()) {
    startError_ = QStringLiteral("no runtime folder");
    return;
  }
  const QString control = runtimeDir_.filePath(QStringLiteral("control"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
  environment.insert(QStringLiteral("TAVRILO_WESTON_CONTROL"), control);
  weston_.setProcessEnvironment(environment);
  weston_.setProcessChannelMode(QProcess::MergedChannels);
  weston_.setStandardOutputFile(runtimeDir_.filePath(QStringLiteral("weston.log")));
  weston_.start(QStringLiteral(TAVRILO_WESTON),
                {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                 QStringLiteral("--socket=") + QLatin1String(kWaylandSocket), QStringLiteral("--idle-time=0"),
                 QStringLiteral("--no-config"), QStringLiteral("--modules=" TAVRILO_WESTON_TEST_INPUT)});
  if (!weston_.waitForStarted()) {
    startError_ = QStringLiteral("weston does not start: ") + weston_.errorString();
    return;
  }
  QElapsedTimer waited;
  waited.start();
  while (control_ < 0 && waited.elapsed() < Milliseconds(kStartDeadline)) {
    if (weston_.state() != QProcess::Running) {
      startError_ = QStringLiteral("weston ended at start:\n") + Log();
      return;
    }
    control_ = ConnectTo(QFile::encodeName(control));
    if (control_ < 0) QThread::msleep(Milliseconds(kPollPause));
  }
  if (control_ < 0) startError_ = QStringLiteral("weston's test input never answered:\n") + Log();
}

WestonSession::~WestonSession() {
  if (control_ >= 0) close(control_);
  if (weston_.state() == QProcess::NotRunning) return;
  weston_.terminate();
  if (!weston_.waitForFinished(Milliseconds(kStopDeadline))) {
    weston_.kill();
    weston_.waitForFinished();
  }
}

QProcessEnvironment WestonSession::ClientEnvironment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kWaylandSocket));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  return environment;
}

bool WestonSession::Send(const QByteArray& command) {
  if (control_ < 0) return false;
  const QByteArray line = command + '\n';
  qsizetype sent = 0;
  while (sent < line.size()) {
    const ssize_t wrote = write(control_, line.constData() + sent, size_t(line.size() - sent));
    if (wrote <= 0) return false;
    sent += wrote;
  }
  return true;
}

std::optional<QByteArray> WestonSession::ReadLine() {
  QElapsedTimer waited;
  waited.start();
  while (!pending_.contains('\n')) {
    const int left = Milliseconds(kReplyDeadline) - int(waited.elapsed());
    if (left <= 0) return std::nullopt;
    pollfd readable{control_, POLLIN, 0};
    if (poll(&readable, 1, left) <= 0) continue;
    char bytes[512];
    const ssize_t got = read(control_, bytes, sizeof bytes);
    if (got <= 0) return std::nullopt;
    pending_.append(bytes, got);
  }
  const qsizetype end = pending_.indexOf('\n');
  const QByteArray line = pending_.left(end);
  pending_.remove(0, end + 1);
  return line;
}

std::vector<WaylandWindow> WestonSession::Windows() {
  std::vector<WaylandWindow> windows;
  if (!Send("windows")) return windows;
  while (const auto line = ReadLine()) {
    if (*line == "end") break;
    const qsizetype tab = line->indexOf('\t');
    const QStringList fields = QString::fromUtf8(line->left(tab)).split(QLatin1Char(' '));
    if (tab < 0 || fields.size() != 6 || fields[0] != QLatin1String("window")) break;
    windows.push_back({fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5],
                       QString::fromUtf8(line->mid(tab + 1))});
  }
  return windows;
}

std::optional<WaylandWindow> WestonSession::WaitForWindow(const QString& title,
                                                          std::chrono::milliseconds deadline) {
  QElapsedTimer waited;
  waited.start();
  do {
    for (const WaylandWindow& window : Windows())
      if (window.title == title) return window;
    QThread::msleep(Milliseconds(kPollPause));
  } while (waited.elapsed() < Milliseconds(deadline));
  return std::nullopt;
}

bool WestonSession::WaitForNoWindow(const QString& title, std::chrono::milliseconds deadline) {
  QElapsedTimer waited;
  waited.start();
  do {
    bool found = false;
    for (const WaylandWindow& window : Windows()) found = found || window.title == title;
    if (!found) return true;
    QThread::msleep(Milliseconds(kPollPause));
  } while (waited.elapsed() < Milliseconds(deadline));
  return false;
}

bool WestonSession::Click(int x, int y) {
  return Send(QByteArrayLiteral("click ") + QByteArray::number(x) + ' ' + QByteArray::number(y)) &&
         ReadLine() == QByteArrayLiteral("ok");
}

bool WestonSession::PressKey(unsigned code) {
  return Send(QByteArrayLiteral("key ") + QByteArray::number(code)) && ReadLine() == QByteArrayLiteral("ok");
}

std::optional<unsigned> WestonSession::Pixel(int x, int y) {
  if (!Send(QByteArrayLiteral("pixel ") + QByteArray::number(x) + ' ' + QByteArray::number(y))) return std::nullopt;
  const auto line = ReadLine();
  if (!line || !line->startsWith("pixel ")) return std::nullopt;
  bool ok = false;
  const unsigned colour = line->mid(6).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return colour;
}

QString WestonSession::Log() const {
  QFile log(runtimeDir_.filePath(QStringLiteral("weston.log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll());
}

}  // namespace tavrilo::testing
