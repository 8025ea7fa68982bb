#pragma once

#include <QColor>
#include <QPalette>

#include "game/colour.h"

namespace tavrilo {

// Flat borders are drawn in the system colour of window frames.
inline constexpr Colour kWindowFrameColour = 0x80000006;

// A colour as the game holds it, on screen: 0x00BBGGRR as it stands, a
// system colour from the palette.
QColor ResolveColour(Colour colour, const QPalette& palette);

}  // namespace tavrilo
