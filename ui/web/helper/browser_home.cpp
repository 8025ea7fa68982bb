#include "browser_home.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/web/window/window.h"

namespace tavrilo {

namespace {

struct UserFolder {
  const char* variable;
  const char* underHome;  // where it is when the variable is not set
};
constexpr UserFolder kReadFromUsersHome[] = {
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_CACHE_HOME", "/.cache"},
    {"XAUTHORITY", "/.Xauthority"},
};

// The helper's process id is in the name, so that a later helper can tell a
// home whose helper was killed before it could remove it.
QString TemplateInTempFolder() {
  return QDir::tempPath() + QStringLiteral("/tavrilo-web-%1-XXXXXX").arg(getpid());
}

bool HasEnded(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

void RemoveHomesOfKilledHelpers() {
  static const QRegularExpression name(QStringLiteral("^tavrilo-web-(\\d+)-[A-Za-z0-9]+$"));
  const QFileInfoList entries =
      QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    const QRegularExpressionMatch match = name.match(entry.fileName());
    if (!match.hasMatch() || entry.ownerId() != geteuid()) continue;
    bool isNumber = false;
    const pid_t pid = match.captured(1).toInt(&isNumber);
    if (isNumber && pid > 0 && HasEnded(pid)) QDir(entry.filePath()).removeRecursively();
  }
}

}  // namespace

BrowserHome::BrowserHome() : folder_(TemplateInTempFolder()), usersHome_(qgetenv("HOME")) {
  const QString usersHome = QDir::homePath();
  RememberUsersHome(usersHome);
  RemoveHomesOfKilledHelpers();
  if (!folder_.isValid()) return;
  for (const UserFolder& folder : kReadFromUsersHome)
    if (!qEnvironmentVariableIsSet(folder.variable))
      qputenv(folder.variable, QFile::encodeName(usersHome) + folder.underHome);
  qputenv("HOME", QFile::encodeName(folder_.path()));
  // A file chooser remembers its folders in the settings; they go too.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder_.path());
}

BrowserHome::~BrowserHome() {
  if (usersHome_.isNull())
    qunsetenv("HOME");
  else
    qputenv("HOME", usersHome_);
}

void BrowserHome::RemoveAtExit() const {
  // Made before the handler is registered, so it is still there when it runs.
  static std::string atExit;
  atExit = QFile::encodeName(folder_.path()).toStdString();
  std::atexit([] {
    std::error_code ignored;
    if (!atExit.empty()) std::filesystem::remove_all(atExit, ignored);
  });
}

}  // namespace tavrilo
