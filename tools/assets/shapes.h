#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <initializer_list>

namespace tavrilo::art {

// The rectangle that covers pixel columns x0..x1 and rows y0..y1, both ends
// included, the way the window layout names its places.
QRectF PixelSpan(int x0, int x1, int y0, int y1);

QPainterPath RoundedBox(const QRectF& box, qreal radius);

// The sliver between a square corner and a quarter circle of `radius` that
// rounds it. `inward` points from the corner into the sliver's square (each
// coordinate +1 or -1). Subtract it to round a convex corner, add it to round
// a concave one.
QPainterPath CornerFillet(QPointF corner, qreal radius, QPointF inward);

struct Corner {
  QPointF at;
  QPointF inward;  // as for CornerFillet
};

QPainterPath RoundConvexCorners(QPainterPath shape, std::initializer_list<Corner> corners, qreal radius);

QPainterPath RectPath(const QRectF& rect);

QPainterPath Polygon(std::initializer_list<QPointF> points);

}  // namespace tavrilo::art
