#include "game.h"

#include "board.h"
#include "clock.h"
#include "cursor.h"
#include "display_steps.h"
#include "scroll.h"

namespace tavrilo {

namespace {
// Every event after the program has ended is lost with it.
template <typename Handler>
Outcome UnlessEnded(Game& game, Handler handler) {
  if (game.ended) return Outcome::ProgramEnded;
  return handler();
}
}  // namespace

Game StartedGame() {
  Game game;
  FillBoard(game);
  RenderBoard(game);
  return game;
}

Outcome KeyDown(Game& game) {
  return UnlessEnded(game, [&] {
    if (game.keys.IsDownOrWasPressed(kVirtualKeyLeft)) {
      game.title = TitleShows::Left;
      return MoveCursorLeft(game);
    }
    if (game.keys.IsDownOrWasPressed(kVirtualKeyRight)) {
      game.title = TitleShows::Right;
      return MoveCursorRight(game);
    }
    return Outcome::Continue;
  });
}

Outcome ClickBottomCell(Game& game, int column) {
  return UnlessEnded(game, [&] {
    if (column < 0 || column >= kColumns) return Outcome::Continue;
    return SelectBottomCell(game, column);
  });
}

Outcome ClickBoardFrame(Game& game) {
  return UnlessEnded(game, [&] { return ScrollStep(game); });
}

Outcome Tick(Game& game) {
  return UnlessEnded(game, [&] {
    if (!game.clockRunning) return Outcome::Continue;
    return ClockTick(game);
  });
}

void PressKey(Game& game, int virtualKey) { game.keys.Press(virtualKey); }

void ReleaseKey(Game& game, int virtualKey) { game.keys.Release(virtualKey); }

void ReleaseAllKeys(Game& game) { game.keys.ReleaseAll(); }

}  // namespace tavrilo
