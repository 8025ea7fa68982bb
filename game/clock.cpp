#include "clock.h"

#include <string>

#include "board.h"
#include "cursor.h"
#include "label_number.h"
#include "render.h"

namespace tavrilo {

namespace {
constexpr std::int16_t kTicksPerScroll = 8;
constexpr double kSwingScore = 2500;
constexpr std::int32_t kSwingStep = 50;       // ms
constexpr std::int32_t kLowerTurn = 100;      // ms
constexpr std::int32_t kUpperTurn = 500;      // ms
constexpr std::int32_t kBaseInterval = 500;   // ms

void SwingPace(Game& game) {
  std::int32_t& interval = game.controls.Timer1.interval;
  std::int16_t& direction = game.state.SpeedDirection;
  if (direction == kSpeedingUp) interval -= kSwingStep;
  if (direction == kSlowingDown) interval += kSwingStep;
  if (interval < kLowerTurn) direction = kSlowingDown;
  if (interval > kUpperTurn) direction = kSpeedingUp;
}
}  // namespace

Outcome ScrollStep(Game& game) {
  ShiftRowsDown(game);
  GenerateIncomingRow(game);
  HighlightCursorCell(game);
  return ScoreAfterScroll(game);
}

Outcome ScoreAfterScroll(Game& game) {
  game.state.ScoreGate = kGateOpen;
  if (ApplyCursorCell(game) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  AdvanceLevelNumbers(game);
  return Outcome::Continue;
}

Outcome ClockTick(Game& game) {
  GameState& state = game.state;
  ++state.TickCount;
  if (state.TickCount == kTicksPerScroll) {
    state.TickCount = 0;
    if (ReadLabelNumber(game.controls.Label[kScoreLabel].caption) > kSwingScore) {
      SwingPace(game);
    } else {
      game.controls.Timer1.interval = kBaseInterval;
    }
    if (ScrollStep(game) == Outcome::ProgramEnded) return Outcome::ProgramEnded;
  }
  game.controls.Form1.caption = std::to_string(game.controls.Timer1.interval);
  UpdateTickBar(game);
  return Outcome::Continue;
}

}  // namespace tavrilo
