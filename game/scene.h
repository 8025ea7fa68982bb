#pragma once

// What the main window shows of a game, worked out from its state alone:
// the view paints this and nothing else of the game.

#include <array>
#include <string>
#include <string_view>

#include "colour.h"
#include "game.h"

namespace tavrilo {

inline constexpr int kLevelNumbers = 5;
inline constexpr int kTickSegments = 7;

struct CellLook {
  std::string_view caption;
  Colour backColour;
  Colour foreColour;

  bool operator==(const CellLook&) const = default;
};

struct Scene {
  std::string title;
  std::string frameCaption;
  std::string score;
  std::array<std::string, kLevelNumbers> levels;                 // from the top
  int tickSegments;                                              // shown, counted from the left
  std::array<std::array<CellLook, kColumns>, kShownRows> cells;  // [row][column], bottom row first
  int cursorColumn;

  bool operator==(const Scene&) const = default;
};

Scene SceneOf(const Game& game);

}  // namespace tavrilo
