#pragma once

#include <QString>
#include <QStringList>

namespace tavrilo {

// Where the game looks for tavrilo-web: beside its own executable (the build
// tree), then in the installed helper folder relative to it. When neither
// exists, the first place, so that the failure names it.
QString FindWebHelper(const QString& gameDirectory);

// Every place the game looks, in that order, for the message when it finds
// the helper in none.
QStringList WebHelperPlaces(const QString& gameDirectory);

}  // namespace tavrilo
