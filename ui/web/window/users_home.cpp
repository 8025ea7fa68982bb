#include "users_home.h"

#include <QDir>

namespace tavrilo {

namespace {

QString usersHome;

}  // namespace

void RememberUsersHome(const QString& home) { usersHome = home; }

QString UsersHome() { return usersHome.isEmpty() ? QDir::homePath() : usersHome; }

}  // namespace tavrilo
