#pragma once

#include "game.h"

namespace tavrilo {

// Copies the look of the cell at the render position into the style buffer.
void LoadCellStyle(Game& game);

// Draws all 40 shown cells into their labels through the style buffer, then
// remembers the bottom row's colours as drawn.
void RenderBoard(Game& game);

// Paints the bottom cell under the cursor blue.
void HighlightCursorCell(Game& game);

// Shows as many tick bar segments as ticks remain before the next scroll.
void UpdateTickBar(Game& game);

// Raises the five level numbers by one.
void AdvanceLevelNumbers(Game& game);

}  // namespace tavrilo
