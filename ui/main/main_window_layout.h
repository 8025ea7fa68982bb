#pragma once

// Where every control of the main window sits and how it looks, as the
// window was designed. What changes during play comes from the game's scene.

#include <QRect>
#include <string_view>
#include <vector>

#include "game/colour.h"

namespace tavrilo {

enum class LabelRole { LevelHeading, LevelNumber, Cell, Title, Score, TickSegment, WebLink };

// Which label: its role, and for the roles with several labels which one:
// a level number from the top (0..4), a tick bar segment from the left
// (0..6), a cell by 8 * row + column, rows from the bottom (0..39).
struct LabelPlace {
  LabelRole role;
  int index = 0;

  bool operator==(const LabelPlace&) const = default;
};

inline constexpr LabelPlace CellPlace(int column, int row) { return {LabelRole::Cell, 8 * row + column}; }

enum class LabelParent { MainWindow, Frame };
enum class LabelFont { Window, Level };

struct LabelLook {
  LabelPlace place;
  LabelParent parent = LabelParent::Frame;
  QRect geometry;  // pixels, from the parent's top-left corner
  bool opaque = true;
  bool border = false;
  bool centred = false;
  LabelFont font = LabelFont::Window;
  // As designed; the game's scene replaces them for the labels it shows.
  std::string_view caption;
  Colour backColour = kButtonFaceColour;
  Colour foreColour = kButtonTextColour;
};

// Every label, in the order the window stacks them: a later label lies on
// top of an earlier one where they overlap.
const std::vector<LabelLook>& MainWindowLabelLooks();

struct MainWindowLook {
  QRect clientArea;  // on the screen
  QRect frameGeometry;
  Colour frameBackColour;
  Colour frameForeColour;
  QRect imageGeometry;
};
const MainWindowLook& MainWindowDesign();

}  // namespace tavrilo
