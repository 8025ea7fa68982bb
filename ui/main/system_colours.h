#pragma once

#include <QColor>

#include "game/colour.h"

namespace tavrilo {

// Flat borders are drawn in the system colour of window frames.
inline constexpr Colour kWindowFrameColour = 0x80000006;

// A colour as the game holds it, on screen: 0x00BBGGRR as it stands, a
// system colour from the game's own light system colours. The artwork and
// the cells are light, so the desktop's colour theme has no say: dark theme
// text on cream cells could not be read.
QColor ResolveColour(Colour colour);

}  // namespace tavrilo
