#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace tavrilo::art {

// One filled shape on a layer of its own, so that the edges and bevels added
// afterwards stay inside its antialiased outline.
class ShapeLayer {
 public:
  ShapeLayer(const QPainter& target, QPainterPath shape, const QBrush& fill);

  // A band of `width` just inside the whole outline.
  void AddInnerEdge(const QColor& colour, qreal width);

  // A band of `width` just inside the sides that face away from `shift`:
  // shift (1, 1) lights the upper left sides, (-1, -1) shades the lower right.
  void AddBevel(const QColor& colour, qreal width, QPointF shift);

  // Paints `overlay` over the shape, and only where the shape is.
  void AddOverlay(const QPainterPath& overlay, const QBrush& brush);

  // A soft shadow cast inside the shape by its own outline, as if the shape
  // were sunk into its surroundings.
  void AddInnerShadow(const QColor& colour, QPointF offset, qreal blurRadius);

  void PaintOnto(QPainter& target);

 private:
  QPainterPath shape_;
  QImage layer_;
  QTransform transform_;
};

}  // namespace tavrilo::art
