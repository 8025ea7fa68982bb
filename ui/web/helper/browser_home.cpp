#include "browser_home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>
#include <cstdio>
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

constexpr char kHomePrefix[] = "tavrilo-web-";
// A helper holds a lock on this file in its home for as long as it lives,
// so that a later helper can tell a home whose helper was killed before it
// could remove it: a process id cannot tell that across PID namespaces.
constexpr char kOwnerLock[] = "owner.lock";

QString TemplateInTempFolder() {
  return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kHomePrefix) + QStringLiteral("XXXXXX");
}

QByteArray OwnerLockOf(const QString& home) { return QFile::encodeName(home) + '/' + kOwnerLock; }

// The lock is taken before the file has its name: a home's lock file is
// held from the moment it can be seen.
int HoldOwnerLock(const QString& home) {
  QByteArray name = OwnerLockOf(home) + ".XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX) != 0 || std::rename(name.constData(), OwnerLockOf(home).constData()) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A home whose lock file nobody holds any more; one with no lock file may
// be a home just being made, and stays.
void RemoveIfItsHelperIsGone(const QString& home) {
  const int fd = open(OwnerLockOf(home).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) QDir(home).removeRecursively();
  close(fd);
}

void RemoveHomesOfKilledHelpers() {
  const QFileInfoList entries =
      QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries)
    if (entry.fileName().startsWith(QLatin1String(kHomePrefix)) && entry.ownerId() == geteuid())
      RemoveIfItsHelperIsGone(entry.filePath());
}

}  // namespace

BrowserHome::BrowserHome() : folder_(TemplateInTempFolder()), usersHome_(qgetenv("HOME")) {
  const QString usersHome = QDir::homePath();
  RememberUsersHome(usersHome);
  RemoveHomesOfKilledHelpers();
  if (!folder_.isValid()) return;
  ownerLock_ = HoldOwnerLock(folder_.path());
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
