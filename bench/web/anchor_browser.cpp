// The yardstick for the web window: the least a program needs to show a page
// in Qt WebEngine. One QWebEngineView, as large as the web window and where
// it stands, in the same setting as the game's browser: an off-the-record
// profile, no shader caches on disk, Chromium's sandbox on except as root.
// It loads the page at start; each "open" line on standard input shows the
// window and loads the page again. Closing the window ends it.
//
//   bench_anchor_browser ADDRESS

#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdio>

namespace {

constexpr QRect kWindowGeometry(335, 204, 722, 544);
constexpr int kUsageError = 2;

void PrepareEnvironment() {
  qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
  qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_anchor_browser ADDRESS\n");
    return kUsageError;
  }
  PrepareEnvironment();
  QApplication app(argc, argv);
  const QUrl address(QString::fromLocal8Bit(argv[1]));

  QWebEngineProfile profile;  // no storage name: off the record
  QWebEngineView view;
  view.setPage(new QWebEnginePage(&profile, &view));
  view.setGeometry(kWindowGeometry);
  view.show();
  view.load(address);

  QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&commands, &QSocketNotifier::activated, &view, [&] {
    char bytes[256];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
      commands.setEnabled(false);
      return;
    }
    view.show();
    view.raise();
    view.load(address);
  });
  return app.exec();
}
