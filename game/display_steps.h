#pragma once

#include "game.h"

namespace tavrilo {

// The steps that change what the window shows of a board rather than what
// the board holds.

// Every shown cell shows its own code again: the bottom row loses the
// cursor's highlight, and the look a move gives back is that plain one.
void RenderBoard(Game& game);

// Paints the bottom cell under the cursor blue.
void HighlightCursorCell(Game& game);

// Counts a scroll: each of the five level numbers shows one more.
void AdvanceLevelNumbers(Game& game);

}  // namespace tavrilo
