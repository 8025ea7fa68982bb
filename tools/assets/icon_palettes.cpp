#include "icon_palettes.h"

#include <limits>

namespace tavrilo::art {
namespace {

// The standard sixteen colours of the classic display, in their usual order.
const QList<QRgb> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr quint8 kSilver = 7;
constexpr quint8 kGrey = 8;
constexpr quint8 kWhite = 15;

const QList<QRgb> kTwoColours{qRgb(0, 0, 0), qRgb(255, 255, 255)};
constexpr quint8 kMonoBlack = 0;
constexpr quint8 kMonoWhite = 1;

constexpr int kOpaqueFrom = 128;

int DistanceSquared(QRgb a, QRgb b) {
  const int red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b), blue = qBlue(a) - qBlue(b);
  return red * red + green * green + blue * blue;
}

quint8 NearestColour(QRgb colour, const QList<QRgb>& colours) {
  quint8 nearest = 0;
  int best = std::numeric_limits<int>::max();
  for (int index = 0; index < colours.size(); ++index) {
    const int distance = DistanceSquared(colour, colours[index]);
    if (distance < best) {
      best = distance;
      nearest = static_cast<quint8>(index);
    }
  }
  return nearest;
}

quint8 MonoFor(quint8 sixteenColourIndex, int x, int y) {
  if (sixteenColourIndex == kWhite || sixteenColourIndex == kSilver) return kMonoWhite;
  if (sixteenColourIndex == kGrey) return (x + y) % 2 == 0 ? kMonoBlack : kMonoWhite;
  return kMonoBlack;
}

}  // namespace

PalettedIcon ToSixteenColours(const QImage& icon) {
  const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
  PalettedIcon result{pixels.width(), 4, kSixteenColours, {}, {}};
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const QRgb pixel = pixels.pixel(x, y);
      const bool transparent = qAlpha(pixel) < kOpaqueFrom;
      result.transparent.push_back(transparent);
      result.indices.push_back(transparent ? 0 : NearestColour(pixel, kSixteenColours));
    }
  }
  return result;
}

PalettedIcon ToTwoColours(const QImage& icon) {
  PalettedIcon result = ToSixteenColours(icon);
  result.bitsPerPixel = 1;
  result.colours = kTwoColours;
  for (int y = 0; y < result.size; ++y) {
    for (int x = 0; x < result.size; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * result.size + x);
      result.indices[at] = result.transparent[at] ? kMonoBlack : MonoFor(result.indices[at], x, y);
    }
  }
  return result;
}

}  // namespace tavrilo::art
