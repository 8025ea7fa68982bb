#pragma once

#include "game.h"

namespace tavrilo {

// Puts the cursor on a bottom-row column (0..7) and applies that cell. The
// first selection of a game also saves the bottom row's colours and paints
// the highlight.
Outcome SelectBottomCell(Game& game, int column);

// Remembers how the eight bottom cells look now, for a move to give back.
void SaveBottomColours(Game& game);

// Applies the cell under the cursor to the score if the gate is open, then
// closes the gate; always switches the game clock on.
Outcome ApplyCursorCell(Game& game);

// Moves the cursor one column, wrapping around at the ends of the row.
Outcome MoveCursorLeft(Game& game);
Outcome MoveCursorRight(Game& game);

}  // namespace tavrilo
