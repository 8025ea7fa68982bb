#pragma once

// Where every control of the main window sits and how it looks, as the
// window was designed. What changes during play comes from the game.

#include <QRect>
#include <array>

#include "game/colour.h"
#include "game/controls.h"

namespace tavrilo {

enum class LabelParent { Form1, Frame1 };
enum class LabelFont { Window, Level };

struct LabelLook {
  LabelParent parent = LabelParent::Frame1;
  QRect geometry;  // pixels, from the parent's top-left corner
  bool opaque = true;
  bool border = false;
  bool centred = false;
  LabelFont font = LabelFont::Window;
};

// Indexed by label number; entry 0 is unused.
using LabelLooks = std::array<LabelLook, kHighestLabelNumber + 1>;
const LabelLooks& Form1LabelLooks();

struct Form1Look {
  QRect clientArea;  // on the screen
  QRect frameGeometry;
  Colour frameBackColour;
  Colour frameForeColour;
  QRect imageGeometry;
};
const Form1Look& Form1WindowLook();

}  // namespace tavrilo
