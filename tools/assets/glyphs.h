#pragma once

#include <QPainterPath>

namespace tavrilo::art {

// The logo's letters: tall, narrow, heavy capitals drawn as outlines, so the
// lettering needs no font and looks the same on every machine.
inline constexpr qreal kGlyphHeight = 36;
inline constexpr qreal kGlyphGap = 2.4;

struct Glyph {
  QPainterPath outline;  // from (0, 0) down to kGlyphHeight
  qreal width;
};

// Only the capitals of the logo's word exist; any other letter is an error.
Glyph CapitalGlyph(char letter);

}  // namespace tavrilo::art
