#include "web_window_link.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "helper_retirement.h"
#include "ui/common/process/process.h"
#include "ui/common/web_channel/web_channel.h"
#include "web_helper_location.h"

namespace tavrilo {

namespace {

// A helper hides its window as soon as its input closes and ends its
// browser's processes; past this it is stuck, and it and its browser's
// processes get killed.
constexpr int kPromptExitMs = 2000;
constexpr int kKillWaitMs = 1000;
constexpr int kKillWithoutWaiting = 0;

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

bool LineIs(const QByteArray& line, std::string_view word) {
  return line == QByteArrayView(word.data(), qsizetype(word.size()));
}

void SayOnStderr(const QString& message) {
  std::fprintf(stderr, "tavrilo: %s\n", qPrintable(message));
  std::fflush(stderr);
}

}  // namespace

WebWindowLink::WebWindowLink(QObject* parent) : QObject(parent), reports_(web_link::kMaxLineLength) {
  SetUpRetirement();
}

WebWindowLink::WebWindowLink(WebHelperLaunch launch, QObject* parent)
    : QObject(parent), launch_(std::move(launch)), launchResolved_(true), reports_(web_link::kMaxLineLength) {
  SetUpRetirement();
}

void WebWindowLink::SetUpRetirement() {
  retirement_.setSingleShot(true);
  retirement_.setInterval(web_link::kRetireGraceMs);
  connect(&retirement_, &QTimer::timeout, this, &WebWindowLink::EndHelperInBackground);
}

// Whoever listens may be going too, so the last word stays unsaid.
WebWindowLink::~WebWindowLink() {
  blockSignals(true);
  EndHelperAndWait();
}

WebHelperLaunch WebWindowLink::BuiltInLaunch() {
  const QString gameDirectory = QCoreApplication::applicationDirPath();
  return {FindWebHelper(gameDirectory), QString::fromUtf8(build_settings::kGuidePageAddress),
          QString::fromUtf8(build_settings::kSiteRootAddress), WebHelperPlaces(gameDirectory)};
}

void WebWindowLink::OpenWebWindow() {
  retirement_.stop();
  if (!helper_ && !StartHelper()) return;
  const QByteArray command =
      QByteArray(web_link::kOpenCommand.data(), qsizetype(web_link::kOpenCommand.size())) + '\n';
  helper_->write(command);
  ++opensInFlight_;
  SetShown(true);
}

bool WebWindowLink::isWebWindowShown() const { return shown_; }

void WebWindowLink::EndHelperAndWait() {
  closing_ = true;
  retirement_.stop();
  const QList<QProcess*> helpers = findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
  std::vector<pid_t> helperIds;
  for (QProcess* helper : helpers) {
    helper->closeWriteChannel();
    helperIds.push_back(pid_t(helper->processId()));
  }
  // Taken while the helpers end their windows.
  DescendantsWatch browserProcesses(helperIds);
  for (QProcess* helper : helpers) {
    if (!helper->waitForFinished(kPromptExitMs)) {
      KillProcessTree(pid_t(helper->processId()), kKillWaitMs);
      helper->waitForFinished(kKillWaitMs);
    }
    delete helper;
  }
  if (!browserProcesses.WaitUntilGone(kKillWaitMs)) {
    browserProcesses.KillAll();
    browserProcesses.WaitUntilGone(kKillWaitMs);
  }
  helper_ = nullptr;
  opensInFlight_ = 0;
  closing_ = false;
  SetShown(false);
}

bool WebWindowLink::StartHelper() {
  if (!launchResolved_) {
    launch_ = BuiltInLaunch();
    launchResolved_ = true;
  }
  reports_ = LineSplitter(web_link::kMaxLineLength);
  opensInFlight_ = 0;
  helper_ = new QProcess(this);
  helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(helper_, &QProcess::readyReadStandardOutput, this, &WebWindowLink::ReadReports);
  connect(helper_, &QProcess::finished, this, &WebWindowLink::HandleHelperFinished);

  const QStringList arguments = {Latin1(web_link::kGuidePageArgument) + launch_.guidePageAddress,
                                 Latin1(web_link::kSiteRootArgument) + launch_.siteRootAddress};
  helper_->start(launch_.helperPath, arguments);
  if (helper_->waitForStarted()) return true;
  HandleHelperFailure();
  return false;
}

void WebWindowLink::ReadReports() {
  QProcess* helper = helper_;
  if (!helper) return;
  for (const QByteArray& line : reports_.Feed(helper->readAllStandardOutput()))
    if (helper_ == helper) HandleReport(line);
}

// Only reports that answer what the game asked count: "shown" answers an
// open, and "hidden" with no open crossing it starts the retirement. What
// else a helper says changes nothing.
void WebWindowLink::HandleReport(const QByteArray& line) {
  if (LineIs(line, web_link::kShownReport) && opensInFlight_ > 0) {
    --opensInFlight_;
    SetShown(true);
  }
  if (LineIs(line, web_link::kHiddenReport) && opensInFlight_ == 0 && shown_) {
    retirement_.start();
    SetShown(false);
  }
}

// The user closed the web window a while ago: its browser goes, and the next
// "WEB" starts a fresh one, so a closed web window soon costs the game
// nothing.
void WebWindowLink::EndHelperInBackground() {
  QProcess* helper = helper_;
  if (!helper) return;
  helper_ = nullptr;
  opensInFlight_ = 0;
  // A retired helper shows nothing, whatever it said last.
  SetShown(false);
  helper->disconnect(this);
  connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
  QTimer::singleShot(kPromptExitMs, helper,
                     [helper] { KillProcessTree(pid_t(helper->processId()), kKillWithoutWaiting); });
  helper->closeWriteChannel();
}

void WebWindowLink::HandleHelperFailure() {
  const bool foundNowhere = launch_.placesLooked.size() > 1 &&
                            std::none_of(launch_.placesLooked.cbegin(), launch_.placesLooked.cend(),
                                         [](const QString& place) { return QFileInfo::exists(place); });
  if (foundNowhere) {
    //: On the terminal: the web window's helper program (%1, tavrilo-web) is in none of the places looked in
    //: (%2, a list, or %3).
    SayOnStderr(
        tr("the web window cannot open: no %1 at %2 or %3")
            .arg(QString::fromLatin1(web_link::kHelperName),
                 launch_.placesLooked.mid(0, launch_.placesLooked.size() - 1).join(QStringLiteral(", ")),
                 launch_.placesLooked.last()));
  } else {
    //: On the terminal: the web window's helper program (%1, a path) cannot start, for the reason %2.
    SayOnStderr(tr("the web window cannot open: %1: %2").arg(launch_.helperPath, helper_->errorString()));
  }
  ForgetHelper();
}

void WebWindowLink::HandleHelperFinished() {
  if (!helper_ || closing_) return;
  ReadReports();
  if (!helper_) return;  // it had reported its window closed: a retirement
  if (helper_->exitStatus() == QProcess::CrashExit)
    //: On the terminal: the web window is gone, and the game plays on.
    SayOnStderr(tr("the web window's browser crashed; the game goes on"));
  else
    //: On the terminal: the web window is gone with the exit status %1, and the game plays on.
    SayOnStderr(
        tr("the web window's browser ended with status %1; the game goes on").arg(helper_->exitCode()));
  ForgetHelper();
}

void WebWindowLink::ForgetHelper() {
  retirement_.stop();
  helper_->disconnect(this);
  helper_->deleteLater();
  helper_ = nullptr;
  SetShown(false);
}

void WebWindowLink::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  emit webWindowShownChanged(shown);
}

}  // namespace tavrilo
