#pragma once

#include "game.h"

namespace tavrilo {

// Draws every shown cell from its code: the bottom row loses its highlight,
// and its colours as drawn are the ones a move gives back.
void RenderBoard(Game& game);

// Paints the bottom cell under the cursor blue.
void HighlightCursorCell(Game& game);

// Raises the five level numbers by one.
void AdvanceLevelNumbers(Game& game);

}  // namespace tavrilo
