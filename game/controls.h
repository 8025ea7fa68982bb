#pragma once

// The main window's controls as the game sees them. Part of the game's state
// lives here (the score is Label48's text, the pace is Timer1's interval), so
// the game owns this model and the window only paints from it.

#include <array>
#include <cstdint>
#include <string>

#include "colour.h"

namespace tavrilo {

struct LabelControl {
  std::string caption;
  Colour backColour = kButtonFaceColour;
  Colour foreColour = kButtonTextColour;
  bool visible = true;

  bool operator==(const LabelControl&) const = default;
};

struct TimerControl {
  std::int32_t interval = 0;  // milliseconds
  bool enabled = false;

  bool operator==(const TimerControl&) const = default;
};

struct FrameControl {
  std::string caption;
  bool operator==(const FrameControl&) const = default;
};

struct FormControl {
  std::string caption;
  bool operator==(const FormControl&) const = default;
};

inline constexpr int kHighestLabelNumber = 57;

// Label numbers of the main window.
inline constexpr int kFirstCellLabel = 7;      // Label7: bottom row, column 0
inline constexpr int kScoreLabel = 48;         // Label48
inline constexpr int kStyleBufferLabel = 56;   // Label56, never seen
inline constexpr int kTopLevelLabel = 2;       // Label2 shows the highest level number
inline constexpr int kBottomLevelLabel = 6;    // Label6 shows the lowest
inline constexpr int kFirstTickBarLabel = 49;  // Label49, leftmost segment
inline constexpr int kLastTickBarLabel = 55;   // Label55, rightmost segment
inline constexpr int kTitleLabel = 47;
inline constexpr int kLevelHeadingLabel = 1;
inline constexpr int kWebLinkLabel = 57;

struct Form1Controls {
  // Label[n] is the toolkit's Label<n>; Label[0] does not exist.
  std::array<LabelControl, kHighestLabelNumber + 1> Label;
  TimerControl Timer1;
  FrameControl Frame1;
  FormControl Form1;

  // The controls as the main window is designed, before its Load handler.
  static Form1Controls Designed();

  bool operator==(const Form1Controls&) const = default;
};

// The label that shows the cell of column col (0..7) and row row (0..4).
inline constexpr int CellLabelNumber(int col, int row) { return kFirstCellLabel + 8 * row + col; }

}  // namespace tavrilo
