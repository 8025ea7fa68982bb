#pragma once

#include "picture.h"

namespace tavrilo {

// The main window's pictures, from the game's resources. Each is read the
// first time it is drawn at a resolution, and only then.
struct Form1Artwork {
  Form1Artwork();

  Picture background;
  Picture logo;
};

}  // namespace tavrilo
