#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavrilo {

// The window was designed in twips; at 96 dots per inch 15 of them make one
// pixel, and Qt's logical pixels are exactly those pixels.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;

  QRect ToPixels() const {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
  }
};

}  // namespace tavrilo
