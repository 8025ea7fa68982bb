#pragma once

#include "game.h"

namespace tavrilo {

// One tick of the game clock: every eighth tick scrolls, and above 2500 points the
// pace swings between fast and slow.
Outcome ClockTick(Game& game);

}  // namespace tavrilo
