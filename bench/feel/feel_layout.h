#pragma once

// Where the game's window shows what the feel benchmark watches, in pixels of
// its client area. The bare Qt reference and the raw Xlib client draw theirs
// at the same places, so that one probe watches all three alike.

#include <array>

namespace tavrilo::bench::feel {

struct Rect {
  int x;
  int y;
  int width;
  int height;

  constexpr bool Intersects(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};

inline constexpr int kWindowLeft = 162;  // on the screen, as the game opens
inline constexpr int kWindowTop = 106;
inline constexpr int kWindowWidth = 567;
inline constexpr int kWindowHeight = 240;

inline constexpr Rect kFrame{144, 96, 365, 129};

inline constexpr int kColumns = 8;
inline constexpr int kRows = 5;
inline constexpr int kCellWidth = 37;
inline constexpr int kCellHeight = 17;
inline constexpr int kCellPitchAcross = 36;
inline constexpr int kCellPitchDown = 16;
inline constexpr int kCellLeft = kFrame.x + 44;
inline constexpr int kBottomCellTop = kFrame.y + 96;

inline constexpr int kSegments = 7;
inline constexpr int kSegmentWidth = 37;
inline constexpr int kSegmentHeight = 9;
inline constexpr int kSegmentPitch = 36;
inline constexpr int kTickBarLeft = kFrame.x + 64;
inline constexpr int kTickBarTop = kFrame.y + 116;

constexpr Rect CellRect(int col, int row) {
  return {kCellLeft + kCellPitchAcross * col, kBottomCellTop - kCellPitchDown * row, kCellWidth, kCellHeight};
}

constexpr Rect SegmentRect(int index) {
  return {kTickBarLeft + kSegmentPitch * index, kTickBarTop, kSegmentWidth, kSegmentHeight};
}

// The cells, from the top row's top to the bottom row's bottom.
inline constexpr Rect kBoard{kCellLeft, CellRect(0, kRows - 1).y,
                             kCellPitchAcross*(kColumns - 1) + kCellWidth,
                             kCellPitchDown*(kRows - 1) + kCellHeight};
inline constexpr Rect kTickBar{kTickBarLeft, kTickBarTop, kSegmentPitch*(kSegments - 1) + kSegmentWidth,
                               kSegmentHeight};

// Two points of the frame's surface clear of every control, far enough
// apart that two clicks in a row, one at each, make no double click.
inline constexpr std::array<std::array<int, 2>, 2> kFrameSurfacePoints{
    {{kFrame.x + 10, kFrame.y + 60}, {kFrame.x + 10, kFrame.y + 80}}};

// The pace of a clock whose score stays above 2500: every eighth tick moves
// the interval 50 ms towards the fast or the slow end, turning below 100
// and above 500.
struct Swing {
  int interval = 500;
  bool speedingUp = true;

  void Step() {
    interval += speedingUp ? -50 : 50;
    if (interval < 100) speedingUp = false;
    if (interval > 500) speedingUp = true;
  }
};

inline constexpr int kTicksPerScroll = 8;

}  // namespace tavrilo::bench::feel
