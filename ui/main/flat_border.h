#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace tavrilo {

// A one-pixel line along the inside of rect, filled as whole logical pixels
// with antialiasing off: at any scale it lands on the same device pixels as
// a neighbour's line at the same place, so shared borders stay one crisp line.
inline void DrawFlatBorder(QPainter& painter, const QRect& rect, const QColor& colour) {
  constexpr int kLine = 1;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), kLine), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), kLine), colour);
  painter.fillRect(QRect(rect.left(), rect.top(), kLine, rect.height()), colour);
  painter.fillRect(QRect(rect.right(), rect.top(), kLine, rect.height()), colour);
}

}  // namespace tavrilo
