#pragma once

// The player's own home folder, where a file chooser starts. The helper
// gives its browser a home of its own and remembers the player's here first.

#include <QString>

namespace tavrilo {

void RememberUsersHome(const QString& home);
// The remembered home; the process's home when none was remembered.
QString UsersHome();

}  // namespace tavrilo
