#include "scroll.h"

#include "board.h"
#include "cursor.h"
#include "display_steps.h"

namespace tavrilo {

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

}  // namespace tavrilo
