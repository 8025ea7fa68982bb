#pragma once

#include <QIcon>

#include "picture.h"

namespace tavrilo {

// The main window's pictures, from the game's resources. Each is read the
// first time it is drawn at a resolution, and only then.
struct Form1Artwork {
  Form1Artwork();

  Picture background;
  Picture logo;
};

// The program's icon, at 16 and 32 pixels.
QIcon ProgramIcon();

}  // namespace tavrilo
