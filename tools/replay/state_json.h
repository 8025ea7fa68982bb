#pragma once

#include <iosfwd>

#include "game/game.h"

namespace tavrilo::replay {

// One compact JSON object per line, keys in a fixed order.
void WriteStateLine(std::ostream& out, int step, const Game& game);
void WriteEndedLine(std::ostream& out, int step);

}  // namespace tavrilo::replay
