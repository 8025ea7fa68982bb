#pragma once

#include "picture.h"

namespace tavrilo {

// The main window's pictures, from the game's resources. Each is read the
// first time it is drawn at a resolution, and only then.
struct MainWindowArtwork {
  MainWindowArtwork();

  Picture background;
  Picture logo;
};

}  // namespace tavrilo
