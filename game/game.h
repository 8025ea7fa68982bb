#pragma once

// The game: its whole state and the events the player's actions make. A
// plain value: copy it to try something.

#include <cstdint>

#include "game_fields.h"
#include "key_state.h"
#include "random.h"

namespace tavrilo {

// What an event left behind: the game goes on, or an "End" cell ended the
// program and every window must close at once.
enum class [[nodiscard]] Outcome{Continue, ProgramEnded};

inline constexpr std::int64_t kStartScore = 1000;
inline constexpr int kStartPaceMs = 500;

struct Game {
  Board board{};
  // Bottom cells painted with the cursor's highlight, and those that were at
  // the last save: a move gives the cell it leaves back its saved look.
  ColumnFlags highlighted{};
  ColumnFlags savedHighlighted{};
  int cursorColumn = 0;  // 0..7; column 0 until the first selection
  // Whether a selection has painted the highlight: only the game's first
  // selection does, and every move.
  bool highlightPlaced = false;
  // The one-shot gate: open, the next ApplyCursorCell applies its cell.
  bool scoreGateOpen = true;
  std::int64_t score = kStartScore;
  std::int64_t scrolls = 0;  // the level numbers count them
  int paceMs = kStartPaceMs;
  bool clockRunning = false;
  int ticks = 0;  // since the last clock scroll, 0..7
  PaceSwing swing = PaceSwing::Faster;
  bool hardModeReached = false;  // a row has been dealt above 4000 points
  TitleShows title = TitleShows::GameName;
  GameRandom random;
  KeyStateQuery keys;
  bool ended = false;

  bool operator==(const Game&) const = default;
};

// A fresh game: the board dealt and drawn, the clock still off.
Game StartedGame();

// What the player does. After an event has ended the program, every later
// one changes nothing and reports ProgramEnded again.
Outcome KeyDown(Game& game);  // any key: moves while an arrow is down or was pressed
Outcome ClickBottomCell(Game& game, int column);
Outcome ClickBoardFrame(Game& game);
Outcome Tick(Game& game);  // the game clock's tick; nothing while the clock is off

// The keyboard, as the platform's key-state query sees it: a virtual key
// going down or up, or every key let go because the keyboard went elsewhere.
// Only the Left and Right arrows are tracked; the query reads them at the
// next key-down event.
void PressKey(Game& game, int virtualKey);
void ReleaseKey(Game& game, int virtualKey);
void ReleaseAllKeys(Game& game);

}  // namespace tavrilo
