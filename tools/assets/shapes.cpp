#include "shapes.h"

#include <QPolygonF>

namespace tavrilo::art {

QRectF PixelSpan(int x0, int x1, int y0, int y1) { return QRectF(QPointF(x0, y0), QPointF(x1 + 1, y1 + 1)); }

QPainterPath RoundedBox(const QRectF& box, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

QPainterPath CornerFillet(QPointF corner, qreal radius, QPointF inward) {
  const QPointF far = corner + inward * radius;
  QPainterPath square;
  square.addRect(QRectF(corner, far).normalized());
  QPainterPath circle;
  circle.addEllipse(far, radius, radius);
  return square.subtracted(circle);
}

QPainterPath RoundConvexCorners(QPainterPath shape, std::initializer_list<Corner> corners, qreal radius) {
  for (const Corner& corner : corners)
    shape = shape.subtracted(CornerFillet(corner.at, radius, corner.inward));
  return shape;
}

QPainterPath RectPath(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

}  // namespace tavrilo::art
