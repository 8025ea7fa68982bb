#include "game.h"

#include "board.h"
#include "clock.h"
#include "cursor.h"
#include "render.h"

namespace tavrilo {

namespace {
constexpr const char* kLeftCaption = "Left";
constexpr const char* kRightCaption = "Right";

// Every event after the program has ended is lost with it.
template <typename Handler>
Outcome UnlessEnded(Game& game, Handler handler) {
  if (game.ended) return Outcome::ProgramEnded;
  return handler();
}
}  // namespace

void Form1Load(Game& game) {
  GameState& state = game.state;
  state.HighlightPlaced = kHighlightNotPlaced;
  state.ScoreGate = kGateOpen;
  state.SpeedDirection = kSpeedingUp;
  for (int col = 0; col < kShownColumns; ++col) state.SavedColours[col] = 0;
  FillBoard(game);
  RenderBoard(game);
  state.TickCount = 0;
}

Outcome Form1KeyDown(Game& game) {
  return UnlessEnded(game, [&] {
    if (game.keys.Query(kVirtualKeyLeft) != 0) {
      game.controls.Form1.caption = kLeftCaption;
      return MoveCursorLeft(game);
    }
    if (game.keys.Query(kVirtualKeyRight) != 0) {
      game.controls.Form1.caption = kRightCaption;
      return MoveCursorRight(game);
    }
    return Outcome::Continue;
  });
}

Outcome BottomCellClick(Game& game, int column) {
  return UnlessEnded(game, [&] {
    if (column < 0 || column >= kShownColumns) return Outcome::Continue;
    return SelectBottomCell(game, column);
  });
}

Outcome Frame1Click(Game& game) {
  return UnlessEnded(game, [&] { return ScrollStep(game); });
}

Outcome Timer1Tick(Game& game) {
  return UnlessEnded(game, [&] {
    if (!game.controls.Timer1.enabled) return Outcome::Continue;
    return ClockTick(game);
  });
}

void PressKey(Game& game, int virtualKey) { game.keys.Press(virtualKey); }

void ReleaseKey(Game& game, int virtualKey) { game.keys.Release(virtualKey); }

void ReleaseAllKeys(Game& game) { game.keys.ReleaseAll(); }

Game StartedGame() {
  Game game;
  Form1Load(game);
  return game;
}

}  // namespace tavrilo
