#pragma once

#include <QIcon>

namespace tavrilo {

// The program's icon, at 16 and 32 pixels, from the game's resources: the
// title-bar icon of both windows.
QIcon ProgramIcon();

}  // namespace tavrilo
