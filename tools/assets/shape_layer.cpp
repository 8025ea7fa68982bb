#include "shape_layer.h"

#include <QPen>
#include <utility>

#include "soft_shadow.h"

namespace tavrilo::art {
namespace {

QImage TransparentLayerLike(const QPaintDevice& device) {
  QImage layer(device.width(), device.height(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

}  // namespace

ShapeLayer::ShapeLayer(const QPainter& target, QPainterPath shape, const QBrush& fill)
    : shape_(std::move(shape)),
      layer_(TransparentLayerLike(*target.device())),
      transform_(target.transform()) {
  QPainter painter(&layer_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform_);
  painter.fillPath(shape_, fill);
}

void ShapeLayer::AddInnerEdge(const QColor& colour, qreal width) {
  QPainter painter(&layer_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform_);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  // Only the inner half of a stroke centred on the outline lands on the layer.
  painter.strokePath(shape_, QPen(colour, 2 * width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void ShapeLayer::AddBevel(const QColor& colour, qreal width, QPointF shift) {
  QPainter painter(&layer_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform_);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  // A stroke as wide as the shift reaches the outline only on the sides the
  // shift moves away from.
  const QPainterPath shifted = shape_.translated(shift * (width / 2));
  painter.strokePath(shifted, QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void ShapeLayer::AddOverlay(const QPainterPath& overlay, const QBrush& brush) {
  QPainter painter(&layer_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform_);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillPath(overlay, brush);
}

void ShapeLayer::AddInnerShadow(const QColor& colour, QPointF offset, qreal blurRadius) {
  const qreal margin = 4 * blurRadius + offset.manhattanLength();
  QPainterPath surroundings;
  surroundings.addRect(shape_.boundingRect().adjusted(-margin, -margin, margin, margin));
  QPainter painter(&layer_);
  painter.setTransform(transform_);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  PaintSoftShadow(painter, surroundings.subtracted(shape_), offset, blurRadius, colour);
}

void ShapeLayer::PaintOnto(QPainter& target) {
  target.save();
  target.resetTransform();
  target.drawImage(0, 0, layer_);
  target.restore();
}

}  // namespace tavrilo::art
