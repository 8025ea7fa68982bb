#pragma once

// Ways from the start of a game to an "End" cell by each road the game
// offers, found with the game itself, so that tests on the real program know
// which clicks and keys end it and which leave it running. Each way begins
// with clicks on the frame's surface, which bring new rows down.

#include <optional>
#include <string>
#include <vector>

#include "real_game.h"

namespace tavrilo::testing {

inline constexpr int kClockTicksPerScroll = 8;
inline constexpr int kStartIntervalMs = 500;

// After the frame clicks, the first click on the column ends the game; with
// no column, the last frame click does.
struct ClickPlan {
  int frameClicks = 0;
  std::optional<int> column;
};
std::optional<ClickPlan> ClickToAnEnd();

// After the frame clicks, a click on the column keeps the game going and of
// the arrow keys ("Left", "Right") that follow only the last one ends it.
struct MovePlan {
  int frameClicks = 0;
  int column = 0;
  std::vector<std::string> keys;
};
std::optional<MovePlan> MovesToAnEnd();

// After the frame clicks and a click on the column, all of which keep the
// game going, the eighth tick of the clock (started by the first of them)
// scrolls an "End" under the cursor.
struct ClockPlan {
  int frameClicks = 0;
  int column = 0;
};
std::optional<ClockPlan> ClockScrollToAnEnd();

// A first click after which this many presses of the arrow key keep the
// game going, whatever else is pressed in between.
std::optional<int> ColumnSafeForPresses(const std::string& key, int presses);

// An arrow key whose press as the first thing done keeps the game going.
std::optional<std::string> HarmlessFirstKey();

// Whether the game still answers input: a first, harmless arrow key makes
// it write the window title.
inline bool AnswersAFirstKey(RealGame& game) {
  const std::optional<std::string> key = HarmlessFirstKey();
  return key && game.AnswersKey(*key);
}

}  // namespace tavrilo::testing
