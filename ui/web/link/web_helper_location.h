#pragma once

#include <QString>

namespace tavrilo {

// Where the game looks for tavrilo-web: beside its own executable (the build
// tree), then in the installed helper folder relative to it. When neither
// exists, the first place, so that the failure names it.
QString FindWebHelper(const QString& gameDirectory);

}  // namespace tavrilo
