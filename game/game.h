#pragma once

// The main window's module: the game's state, the controls it lives in, and
// the events the window feeds it. A plain value: copy it to try something.

#include "controls.h"
#include "game_state.h"
#include "key_state.h"
#include "random.h"

namespace tavrilo {

// What an event left behind: the game goes on, or an "End" cell ended the
// program and every window must close at once.
enum class [[nodiscard]] Outcome { Continue, ProgramEnded };

struct Game {
  GameState state;
  Form1Controls controls = Form1Controls::Designed();
  RenderPosition render;
  GameRandom random;
  KeyStateQuery keys;
  bool ended = false;

  bool operator==(const Game&) const = default;
};

// Events, as the window toolkit delivers them. After an event has ended the
// program, every later one changes nothing and reports ProgramEnded again.
void Form1Load(Game& game);
Outcome Form1KeyDown(Game& game);
Outcome BottomCellClick(Game& game, int column);  // Label7..Label14
Outcome Frame1Click(Game& game);
Outcome Timer1Tick(Game& game);  // runs ClockTick only while Timer1 is enabled

// The keyboard, as the platform's key-state query sees it: a virtual key
// going down or up, or every key let go because the keyboard went elsewhere.
// Only the Left and Right arrows are tracked; the query reads them at the
// next key-down event.
void PressKey(Game& game, int virtualKey);
void ReleaseKey(Game& game, int virtualKey);
void ReleaseAllKeys(Game& game);

// A fresh game right after the main window's Load handler.
Game StartedGame();

}  // namespace tavrilo
