#pragma once

#include <QPainter>
#include <QRectF>

namespace tavrilo::art {

// The word "Morvantel" in the logo's lettering, with its shadow to the lower
// right, filling `span` exactly.
void DrawLettering(QPainter& painter, const QRectF& span);

}  // namespace tavrilo::art
