#pragma once

#include <QFont>

namespace tavrilo {

// The window was designed in "MS Sans Serif"; Liberation Sans stands in for
// it at the same sizes, set in pixels so that the screen's dots per inch do
// not change the layout.
inline constexpr int kWindowFontPixels = 11;  // 8.25 points at 96 dpi
inline constexpr int kLevelFontPixels = 13;   // 9.75 points at 96 dpi

// Text stands on the design font's baseline: this far below the top of the
// text, whatever the stand-in's own ascent.
inline constexpr int kWindowFontAscent = 11;
inline constexpr int kLevelFontAscent = 13;
inline constexpr int kWindowFontHeight = 13;  // ascent and descent

QFont WindowFont();
QFont LevelFont();

}  // namespace tavrilo
