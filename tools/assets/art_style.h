#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace tavrilo::art {

// The look shared by the main window's and the web window's pictures: a
// bevelled green body inside a dark teal outline, light fields set into it,
// and glossy tabs lying on the fields.

inline constexpr qreal kBodyEdgeWidth = 3.5;
inline constexpr qreal kFieldEdgeWidth = 2;
inline constexpr qreal kTabEdgeWidth = 2;

// `shading` is the span the body's green runs from light at its top to deep
// at its bottom.
void PaintBody(QPainter& painter, const QPainterPath& body, const QRectF& shading);

// The field's outline lies just outside `field`, so its whole inside shows
// `fill`.
void PaintLightField(QPainter& painter, const QPainterPath& field, const QColor& fill);

// `tab` includes the tab's outline.
void PaintTab(QPainter& painter, const QRectF& tab);

}  // namespace tavrilo::art
