#include "glyphs.h"

#include <stdexcept>
#include <string>

#include "shapes.h"

namespace tavrilo::art {
namespace {

constexpr qreal kH = kGlyphHeight;
constexpr qreal kStem = 5.2;
constexpr qreal kBar = 6;
constexpr qreal kMiddleBar = 5.5;

QPainterPath Box(qreal x, qreal y, qreal width, qreal height) {
  QPainterPath path;
  path.addRect(x, y, width, height);
  return path;
}

QPainterPath RoundBox(qreal x, qreal y, qreal width, qreal height, qreal radius) {
  return RoundedBox(QRectF(x, y, width, height), radius);
}

Glyph M() {
  return {Polygon({{0, kH},
                   {0, 0},
                   {6, 0},
                   {10, 17},
                   {14, 0},
                   {20, 0},
                   {20, kH},
                   {15, kH},
                   {15, 15},
                   {12, 28},
                   {8, 28},
                   {5, 15},
                   {5, kH}}),
          20};
}

Glyph O() { return {RoundBox(0, 0, 16, kH, 6).subtracted(RoundBox(5.2, 6.5, 5.6, kH - 13, 2.8)), 16}; }

Glyph R() {
  const QPainterPath bowl = RoundBox(0, 0, 16, 20, 6).united(Box(0, 0, 6, 20));
  const QPainterPath leg = Box(10.8, 19.5, 5.2, kH - 19.5);
  const QPainterPath counter = RoundBox(kStem, 5.5, 5.6, 9, 2.5);
  return {bowl.united(leg).united(Box(0, 0, kStem, kH)).subtracted(counter), 16};
}

Glyph V() { return {Polygon({{0, 0}, {5.3, 0}, {8, 25}, {10.7, 0}, {16, 0}, {11.3, kH}, {4.7, kH}}), 16}; }

Glyph A() {
  const QPainterPath outline =
      Polygon({{4, 0}, {12.5, 0}, {16.5, kH}, {11.3, kH}, {10.7, 30}, {5.8, 30}, {5.2, kH}, {0, kH}});
  const QPainterPath counter = Polygon({{6.5, 24.5}, {10, 24.5}, {8.25, 8.5}});
  return {outline.subtracted(counter), 16.5};
}

Glyph N() {
  return {
      Polygon(
          {{0, 0}, {5.3, 0}, {11, 21}, {11, 0}, {16, 0}, {16, kH}, {10.7, kH}, {5, 15}, {5, kH}, {0, kH}}),
      16};
}

Glyph T() { return {Box(0, 0, 15, kBar).united(Box(5, 0, kStem, kH)), 15}; }

Glyph E() {
  const QPainterPath bars =
      Box(0, 0, 13, kBar).united(Box(0, 15.5, 12, kMiddleBar)).united(Box(0, kH - kBar, 13, kBar));
  return {bars.united(Box(0, 0, kStem, kH)), 13};
}

Glyph L() { return {Box(0, 0, kStem, kH).united(Box(0, kH - kBar, 13, kBar)), 13}; }

}  // namespace

Glyph CapitalGlyph(char letter) {
  switch (letter) {
    case 'M':
      return M();
    case 'O':
      return O();
    case 'R':
      return R();
    case 'V':
      return V();
    case 'A':
      return A();
    case 'N':
      return N();
    case 'T':
      return T();
    case 'E':
      return E();
    case 'L':
      return L();
    default:
      throw std::invalid_argument(std::string("no glyph for ") + letter);
  }
}

}  // namespace tavrilo::art
