#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace tavrilo::art {

// Paints the shape's shadow, moved by `offset` and blurred over about
// `blurRadius`, both in the painter's units.
void PaintSoftShadow(QPainter& target, const QPainterPath& shape, QPointF offset, qreal blurRadius,
                     const QColor& colour);

}  // namespace tavrilo::art
