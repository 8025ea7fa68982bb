#pragma once

#include <QImage>
#include <QLineF>
#include <QPolygonF>

namespace tavrilo::art {

// The program icon: a small white window seen in perspective, with a cyan
// title bar, a black outline and a grey shadow, designed on a 32 × 32 grid.
inline constexpr int kIconGrid = 32;

struct IconGeometry {
  QPolygonF shadow;
  QPolygonF window;
  QPolygonF titleBar;
  QLineF titleBarEdge;
  QLineF windowShading;  // from the near, white side to the far, shaded side
  QLineF titleBarShading;
  qreal outlineWidth;
};

// In grid units, as the scalable icon draws it.
IconGeometry IconDesign();

// In pixels of an icon `pixelSize` wide, with the window's upright sides
// and corners on whole pixels so that small sizes stay sharp.
IconGeometry IconGeometryForPixels(int pixelSize);

// Smooth edges suit full-colour icons; hard pixel edges keep the smallest
// size and the few-colour icons sharp, where soft edges would smear the
// one-pixel lines into grey.
enum class IconEdges { kSmooth, kPixelArt };

IconEdges EdgesForSize(int pixelSize);

QImage RenderIcon(int pixelSize, IconEdges edges);

}  // namespace tavrilo::art
