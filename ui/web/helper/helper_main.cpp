// tavrilo-web: the game's web window in a process of its own. The game starts
// it on the first "WEB" click and drives it over a pipe; it ends when that
// pipe closes.

#include <QApplication>
#include <QLoggingCategory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "helper.h"
#include "ui/common/display_failure.h"
#include "ui/common/players_language.h"
#include "ui/common/printable_text.h"
#include "ui/common/web_channel/web_channel.h"
#include "ui/web/page_bounds/page_bounds.h"
#include "ui/web/site/game_site.h"

namespace {

constexpr int kNoGamePipe = 1;
constexpr int kBadArguments = 2;
constexpr char kResourceNameVariable[] = "RESOURCE_NAME";
constexpr char kGameResourceName[] = "tavrilo";
constexpr char kGameClassName[] = "Tavrilo";
constexpr int kExitStatus = 0;
// Longer messages of Qt's and the browser's are cut here.
constexpr std::size_t kMaxMessageBytes = 512;

// Messages can carry a page's words: they reach the terminal short and with
// every control escaped.
void PrintMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray line = qFormatLogMessage(type, context, message).toUtf8();
  std::fprintf(stderr, "%s\n", tavrilo::PrintablePrefix(line.toStdString(), kMaxMessageBytes).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  tavrilo::TakeOwnSchedulingGroup();
  tavrilo::AdoptOrphanedBrowserProcesses();
  std::signal(SIGPIPE, SIG_IGN);
  const std::optional<tavrilo::GamePipe> pipe = tavrilo::TakeGamePipe();
  if (!pipe) return kNoGamePipe;
  tavrilo::BrowserHome home;
  tavrilo::PrepareBrowserEnvironment();
  tavrilo::BoundOwnData();
  // The browser's start-up report would land on the game's stderr every time.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  qInstallMessageHandler(PrintMessage);
  std::optional<tavrilo::DisplayFailureExit> noDisplay(std::in_place, "tavrilo-web",
                                                       [&home] { home.Remove(); });
  // The web window belongs to the game's menu entry and icon: on X11 by the
  // game's window class (ICCCM's resource name, then the class name), on
  // Wayland by the game's desktop file name.
  if (!qEnvironmentVariableIsSet(kResourceNameVariable)) qputenv(kResourceNameVariable, kGameResourceName);
  tavrilo::RegisterGameSiteScheme();
  QApplication app(argc, argv);
  noDisplay.reset();
  home.RemoveAtExit();
  // Qt's own catalogues hold the words of the page dialogs' buttons and the browser's menu.
  tavrilo::InstallPlayersLanguage(app, {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")});
  QApplication::setApplicationName(QString::fromLatin1(kGameClassName));
  QGuiApplication::setDesktopFileName(QStringLiteral(TAVRILO_APP_ID));
  // The game ends us by closing our input, also after its window was closed.
  app.setQuitOnLastWindowClosed(false);
  tavrilo::GameChannel channel(*pipe);

  const auto addresses = tavrilo::AddressesFromArguments(app.arguments());
  if (!addresses) {
    //: The web window's helper was started without the two addresses it shows; the game always gives them.
    const QString refusal =
        QCoreApplication::translate("WebHelper", "needs --guide-page=ADDRESS and --site-root=ADDRESS");
    std::fprintf(stderr, "tavrilo-web: %s\n", qPrintable(refusal));
    return kBadArguments;
  }

  tavrilo::ChooseSceneGraph();
  tavrilo::WebWindowHost host(*addresses);
  QObject::connect(&channel, &tavrilo::GameChannel::openRequested, &host,
                   &tavrilo::WebWindowHost::OpenWebWindow);
  QObject::connect(&host, &tavrilo::WebWindowHost::webWindowShownChanged, &channel, [&channel](bool shown) {
    channel.Report(shown ? tavrilo::web_link::kShownReport : tavrilo::web_link::kHiddenReport);
  });
  // This can come inside a page dialog's event loop, so nothing is deleted
  // here: the browser's processes end, the windows and their dialogs leave
  // the screen, and the helper exits without the teardown the system does
  // anyway (the profile keeps nothing on disk).
  QObject::connect(&channel, &tavrilo::GameChannel::gameGone, &app, [&host, &home] {
    tavrilo::EndBrowserProcesses();
    host.LeaveScreen();
    home.Remove();
    tavrilo::ExitPromptly(kExitStatus);
  });
  return app.exec();
}
