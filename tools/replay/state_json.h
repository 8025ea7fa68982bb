#pragma once

#include <cstdint>
#include <iosfwd>

#include "game/game.h"

namespace tavrilo::replay {

// Steps and lines of a script are counted in 64 bits: no pipe carries
// enough of them to run past that.
using ScriptCount = std::uint64_t;

// One compact JSON object per line, keys in a fixed order.
void WriteStateLine(std::ostream& out, ScriptCount step, const Game& game);
void WriteEndedLine(std::ostream& out, ScriptCount step);

}  // namespace tavrilo::replay
