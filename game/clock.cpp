#include "clock.h"

#include "scroll.h"

namespace tavrilo {

namespace {
constexpr int kTicksPerScroll = 8;
constexpr std::int64_t kSwingScore = 2500;
constexpr int kSwingStepMs = 50;
constexpr int kLowerTurnMs = 100;
// The swing's own turn: that it equals the start pace is chance.
constexpr int kUpperTurnMs = 500;

void SwingPace(Game& game) {
  game.paceMs += game.swing == PaceSwing::Faster ? -kSwingStepMs : kSwingStepMs;
  if (game.paceMs < kLowerTurnMs) game.swing = PaceSwing::Slower;
  if (game.paceMs > kUpperTurnMs) game.swing = PaceSwing::Faster;
}
}  // namespace

Outcome ClockTick(Game& game) {
  ++game.ticks;
  if (game.ticks == kTicksPerScroll) {
    game.ticks = 0;
    if (game.score > kSwingScore) {
      SwingPace(game);
    } else {
      game.paceMs = kStartPaceMs;
    }
    if (ScrollStep(game) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  }
  game.title = TitleShows::Pace;
  return Outcome::Continue;
}

}  // namespace tavrilo
