#pragma once

#include "game.h"

namespace tavrilo {

// Moves the board down a row, deals a new incoming row, highlights and
// applies the cell now under the cursor.
Outcome ScrollStep(Game& game);

// The scoring that ends a scroll step.
Outcome ScoreAfterScroll(Game& game);

}  // namespace tavrilo
