#include "clock.h"

#include "scroll.h"

namespace tavrilo {

namespace {

// The turn is tested after the step, so the pace overshoots both limits: from 500 it falls to 50,
// then climbs to 550 before falling again.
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
