#pragma once

#include <QColor>

#include "game/colour.h"

namespace tavrilo {

// Flat borders are drawn in the system colour of window frames.
inline constexpr Colour kWindowFrameColour = 0x80000006;

// A colour as the game holds it, on screen: 0x00BBGGRR as it stands, a
// system colour from the windows' light system colours
// (ui/common/light_palette.h).
QColor ResolveColour(Colour colour);

}  // namespace tavrilo
