#pragma once

// Both windows open where they were designed to, in screen coordinates from
// the top-left corner. On a small screen, or one with a large scale factor,
// that place can run past the screen's edge: the window then moves just
// enough to show whole, and keeps its size.

#include <QRect>

namespace tavrilo {

// The designed client area, moved into the available area as little as
// can be. One larger than the area keeps its top-left corner in it, where
// its title bar and the game's top left stay in reach.
QRect FitIntoArea(const QRect& designed, const QRect& available);

// The designed client area, fitted into the available area of the screen
// it lies on (the primary screen when it lies on none).
QRect PlaceOnScreen(const QRect& designed);

}  // namespace tavrilo
