#pragma once

#include "game.h"

namespace tavrilo {

// The clock as the player meets it (the game's guide says so too).
inline constexpr int kTicksPerScroll = 8;
inline constexpr std::int64_t kSwingScore = 2500;
inline constexpr int kSwingStepMs = 50;
inline constexpr int kLowerTurnMs = 100;
// The swing's own turn: that it equals the start pace is chance.
inline constexpr int kUpperTurnMs = 500;
// The pace swings between these: it turns once past a turn.
inline constexpr int kFastestSwingMs = kLowerTurnMs - kSwingStepMs;
inline constexpr int kSlowestSwingMs = kUpperTurnMs + kSwingStepMs;

// One tick of the game clock: every eighth tick scrolls, and above 2500 points the
// pace swings between fast and slow.
Outcome ClockTick(Game& game);

}  // namespace tavrilo
