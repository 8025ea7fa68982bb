#include "clock.h"

#include "board.h"
#include "cursor.h"
#include "render.h"

namespace tavrilo {

namespace {

void SwingPace(Game& game) {
  game.paceMs += game.swing == PaceSwing::Faster ? -kSwingStepMs : kSwingStepMs;
  if (game.paceMs < kLowerTurnMs) game.swing = PaceSwing::Slower;
  if (game.paceMs > kUpperTurnMs) game.swing = PaceSwing::Faster;
}
}  // namespace

Outcome ScrollStep(Game& game) {
  ShiftRowsDown(game);
  GenerateIncomingRow(game);
  HighlightCursorCell(game);
  return ScoreAfterScroll(game);
}

Outcome ScoreAfterScroll(Game& game) {
  game.scoreGateOpen = true;
  if (ApplyCursorCell(game) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  AdvanceLevelNumbers(game);
  return Outcome::Continue;
}

Outcome ClockTick(Game& game) {
  ++game.ticks;
  if (game.ticks == kTicksPerScroll) {
    game.ticks = 0;
    if (game.score > kSwingScore) {
      SwingPace(game);
    } else {
      game.paceMs = kBasePaceMs;
    }
    if (ScrollStep(game) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  }
  game.title = TitleShows::Pace;
  return Outcome::Continue;
}

}  // namespace tavrilo
