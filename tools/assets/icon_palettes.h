#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <vector>

namespace tavrilo::art {

// An icon image in a few colours with a one-bit transparency mask, as the
// classic icon file keeps it. Colour 0 is black, which a transparent pixel
// carries so that the screen shows through unchanged.
struct PalettedIcon {
  int size = 0;
  int bitsPerPixel = 0;
  QList<QRgb> colours;
  std::vector<quint8> indices;  // row by row from the top
  std::vector<bool> transparent;
};

PalettedIcon ToSixteenColours(const QImage& icon);

// White stays white, the grey shadow becomes a half-tone, everything else
// black.
PalettedIcon ToTwoColours(const QImage& icon);

}  // namespace tavrilo::art
