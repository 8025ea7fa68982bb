#include "ui/web/browser_home.h"

#include <QDir>
#include <QSettings>
#include <QtGlobal>

namespace tavrilo {

namespace {

QString usersHome;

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

QString TemplateInTempFolder() { return QDir::tempPath() + QStringLiteral("/tavrilo-web-XXXXXX"); }

}  // namespace

BrowserHome::BrowserHome() : folder_(TemplateInTempFolder()), usersHome_(qgetenv("HOME")) {
  usersHome = QDir::homePath();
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

QString UsersHome() { return usersHome.isEmpty() ? QDir::homePath() : usersHome; }

}  // namespace tavrilo
